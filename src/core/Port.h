#pragma once

#include <QStringList>

#include <memory>
#include <typeinfo>
#include <vector>

namespace Ports {

/// The names of the ports that have nothing plugged in, sorted.
QStringList unplugged();

namespace detail {
bool declare(const std::type_info& port, bool (*isPlugged)());
void reportNotAvailable();
} // namespace detail

} // namespace Ports

/// Base of an interface by which a lower folder has a higher one do something. The interface's own method bodies
/// are what happens while nothing is plugged in; they must never leave the caller waiting.
///
///     class QuizEntry : public Port<QuizEntry> {
///     public:
///         virtual void open(int /*unit*/) { notAvailable(); }
///     };
///     QuizEntry::get().open(3);
template <class T>
class Port {
public:
    using Interface = T;

    virtual ~Port() = default;

    static bool isPlugged() { return s_plugged != nullptr; }

    static T& get() {
        static T unplugged;
        (void)s_declared;
        return s_plugged ? *s_plugged : unplugged;
    }

protected:
    /// Tells the learner that the feature is not available yet.
    static void notAvailable() { Ports::detail::reportNotAvailable(); }

private:
    friend class Plugs;

    static inline T* s_plugged = nullptr;
    static inline const bool s_declared = Ports::detail::declare(typeid(T), &isPlugged);
};

/// How an unplugged port speaks to the learner.
class UnavailableNotice : public Port<UnavailableNotice> {
public:
    virtual void show() {}
};

/// Owns implementations of ports and keeps them plugged in for as long as it lives.
class Plugs {
public:
    Plugs() = default;
    Plugs(const Plugs&) = delete;
    Plugs& operator=(const Plugs&) = delete;
    ~Plugs();

    template <class Implementation, class... Args>
    Implementation& add(Args&&... args) {
        using Base = Port<typename Implementation::Interface>;
        auto* implementation = new Implementation(std::forward<Args>(args)...);
        m_plugs.emplace_back(implementation, [previous = Base::s_plugged](Implementation* plugged) {
            Base::s_plugged = previous;
            delete plugged;
        });
        Base::s_plugged = implementation;
        return *implementation;
    }

private:
    std::vector<std::shared_ptr<void>> m_plugs;
};
