#pragma once

#include <QObject>

namespace detail {
void adoptManager(QObject* manager, bool keepAcrossScenes);
}

/// Second base of a QObject manager with a single instance, made on first use.
///
///     class QuestManager : public QObject, public GenericMonoSingleton<QuestManager> { ... };
///
/// It dies with the current scene, unless it declares `static constexpr bool KeepAcrossScenes = true`.
template <class T>
class GenericMonoSingleton {
public:
    static constexpr bool KeepAcrossScenes = false;

    static bool Exists() { return s_Instance != nullptr; }

    static T& Instance() {
        if (!s_Instance) {
            detail::adoptManager(new T, T::KeepAcrossScenes);
            s_Instance->InitInstance();
        }
        return static_cast<T&>(*s_Instance);
    }

    /// Destroys the instance at once, if there is one. The next Instance() makes a new one.
    static void Destroy() { delete s_Instance; }

    virtual ~GenericMonoSingleton() { s_Instance = nullptr; }

protected:
    GenericMonoSingleton() {
        Q_ASSERT_X(!s_Instance, "GenericMonoSingleton", "use Instance()");
        s_Instance = this;
    }

    /// The manager's set-up: runs once, when it is complete and owned.
    virtual void InitInstance() {}

private:
    static inline GenericMonoSingleton* s_Instance = nullptr;
};
