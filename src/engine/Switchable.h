#pragma once

#include <QObject>

/// An owner that can be switched off without being destroyed, such as a popup that is on its way out. What hangs
/// below it then stays idle: a download component, for one, starts nothing.
class Switchable {
public:
    virtual ~Switchable() = default;
    virtual bool isActive() const = 0;
};
Q_DECLARE_INTERFACE(Switchable, "Lumora.Switchable")

/// False if the object or any of its owners is switched off.
inline bool isActiveInHierarchy(const QObject* object) {
    for (; object; object = object->parent()) {
        if (const auto* owner = qobject_cast<const Switchable*>(object); owner && !owner->isActive())
            return false;
    }
    return true;
}
