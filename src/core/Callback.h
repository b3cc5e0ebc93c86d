#pragma once

#include <QObject>
#include <QPointer>

#include <concepts>
#include <functional>
#include <memory>

/// A function with an owner. Calling it does nothing when it is empty or once its owner is gone.
///
///     box->OnYesCallBack = {this, &Shop::buy};
///     download(url, {this, [this](QImage picture) { show(picture); }});
///
/// The function may leave out the arguments altogether.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class F>
        requires(std::invocable<F&, Args...> || std::invocable<F&>)
    Callback(const QObject* owner, F function) : m_owner(owner), m_function(wrap(std::move(function))) {}

    template <std::derived_from<QObject> Owner, class Method>
        requires std::is_member_function_pointer_v<Method>
    Callback(Owner* owner, Method method) : Callback(owner, std::bind_front(method, owner)) {
        m_method = QByteArray(reinterpret_cast<const char*>(&method), sizeof method);
    }

    /// A callback that always runs, for a function that captures nothing that can die.
    template <class F>
    static Callback permanent(F function) {
        Callback callback(nullptr, std::move(function));
        callback.m_isPermanent = true;
        return callback;
    }

    /// Whether a call would run anything.
    explicit operator bool() const { return m_function && (m_isPermanent || m_owner); }

    void operator()(Args... args) const {
        if (!*this)
            return;
        const auto function = m_function; // The call may replace or destroy this callback.
        (*function)(std::forward<Args>(args)...);
    }

    const QObject* owner() const { return m_owner; }

    /// True for copies of one callback, and for two that name the same method of the same owner.
    bool operator==(const Callback& other) const {
        return m_owner == other.m_owner &&
               (m_function == other.m_function || (!m_method.isEmpty() && m_method == other.m_method));
    }

private:
    using Function = std::function<void(Args...)>;

    template <class F>
    static std::shared_ptr<Function> wrap(F function) {
        if constexpr (std::invocable<F&, Args...>)
            return std::make_shared<Function>(std::move(function));
        else
            return std::make_shared<Function>([function = std::move(function)](const Args&...) mutable { function(); });
    }

    QPointer<const QObject> m_owner;
    std::shared_ptr<Function> m_function;
    QByteArray m_method;
    bool m_isPermanent = false;
};
