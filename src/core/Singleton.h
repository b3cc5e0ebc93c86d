#pragma once

#include <atomic>

namespace Singletons {

/// Destroys every plain single instance, the youngest first. The next use of each makes it anew.
void destroyAll();

namespace detail {
/// Runs `create` under the registry's lock and, if it made something, remembers `destroy`.
void createOnce(bool (*create)(), void (*destroy)());
} // namespace detail

} // namespace Singletons

/// Base of a plain class with one shared instance, made on first use and kept until the game shuts down.
template <class T>
class NonMonoSingletonBase {
public:
    NonMonoSingletonBase(const NonMonoSingletonBase&) = delete;
    NonMonoSingletonBase& operator=(const NonMonoSingletonBase&) = delete;

    static bool Exists() { return s_instance != nullptr; }

    static T& Instance() {
        if (!s_instance)
            Singletons::detail::createOnce(&create, &destroy);
        return *s_instance;
    }

protected:
    NonMonoSingletonBase() = default;
    ~NonMonoSingletonBase() = default;

private:
    static bool create() {
        if (s_instance)
            return false;
        s_instance = new T;
        return true;
    }
    static void destroy() { delete s_instance.exchange(nullptr); }

    static inline std::atomic<T*> s_instance = nullptr;
};
