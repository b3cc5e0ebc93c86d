#pragma once

#include <QVariantList>

#include <type_traits>

/// The objects of a container as a view's list takes them, in their order. The container may hold pointers, smart
/// pointers, or the objects themselves.
template <class Objects>
QVariantList ObjectList(Objects&& objects) {
    QVariantList list;
    for (auto&& object : objects) {
        using Element = std::remove_reference_t<decltype(object)>;
        if constexpr (std::is_pointer_v<std::remove_cv_t<Element>>) {
            list.append(QVariant::fromValue(object));
        } else if constexpr (requires { object.get(); }) {
            list.append(QVariant::fromValue(object.get()));
        } else {
            static_assert(!std::is_const_v<Element>, "a view cannot change an object that it reads through const");
            list.append(QVariant::fromValue(&object));
        }
    }
    return list;
}
