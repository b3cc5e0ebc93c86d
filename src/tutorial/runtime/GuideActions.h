#pragma once

#include "core/Singleton.h"

#include <QHash>
#include <QString>

#include <functional>
#include <memory>

class GuideAction;
class GuideActions;

/// Puts every action of the game into the registry, with `actions.put<T>(name)`; actions/GuideActionList.cpp gathers
/// them.
void registerGuideActions(GuideActions& actions);

/// The actions that graphs may name, by type name. A graph that names any other is refused whole.
///
///     GuideActions::add<TutorialWaitAction>("TutorialWaitAction");
class GuideActions : public NonMonoSingletonBase<GuideActions> {
public:
    using Make = std::function<std::unique_ptr<GuideAction>()>;

    template <class T>
    static void add(const QString& type) {
        Instance().put<T>(type);
    }
    /// The same, for the registry that is being made.
    template <class T>
    void put(const QString& type) {
        m_makers.insert(type, [] { return std::make_unique<T>(); });
    }

    bool has(const QString& type) const { return m_makers.contains(type); }
    /// Null for a type that is not registered.
    std::unique_ptr<GuideAction> make(const QString& type) const;
    QStringList types() const { return m_makers.keys(); }

private:
    friend class NonMonoSingletonBase<GuideActions>;
    GuideActions();

    QHash<QString, Make> m_makers;
};
