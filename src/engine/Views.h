#pragma once

#include <QHash>
#include <QStringList>
#include <QVariantMap>

#include <functional>
#include <memory>

class QQmlComponent;
class QQmlEngine;
class QQmlIncubator;
class QQuickItem;
class QUrl;

/// Makes QML items by name, from whichever Lumora module has them. Nothing is loaded until it is asked for.
class Views {
public:
    Views();
    ~Views();

    QQmlEngine& qmlEngine();

    bool exists(const QString& name);

    /// The name of a controller's view: "FooView" for a Foo, or else that of its nearest base class with a view.
    QString nameFor(const QMetaObject& controller);

    /// The component of the view whose file is at `url`, the one that create() makes it with; null for a file that
    /// is not one of the views, or for a part of another engine than the views'.
    QQmlComponent* componentAt(const QQmlEngine* engine, const QUrl& url);

    /// Starts to load a view off the main thread, so that create() has little left to do.
    QQmlComponent* preload(const QString& name);

    /// Makes an item as a child of `parent`, which owns it. On failure it warns and gives null.
    QQuickItem* create(const QString& name, QQuickItem* parent, QVariantMap properties = {});
    /// The same for what is not an item. The caller owns the result.
    QObject* createObject(const QString& name, const QVariantMap& properties = {});
    /// How soon a build over several frames must stand.
    enum class Pace {
        Soon,     ///< It waits out busy frames, but not many in a row.
        WhenIdle, ///< It goes on only in frames that leave room for it while the game is idle, however long that takes.
    };
    /// Tells whether the game is idle, for builds that wait for it. Without one, it always is.
    void setIdleTest(std::function<bool()> isIdle);
    /// Makes an item as create() does, under a `parent` that it needs, but over the coming frames, a millisecond of
    /// each, so that a large view holds up no single frame. `done` gets the item once it stands, or null if it cannot
    /// be made; nothing is told if the returned build is dropped first, which ends it. Its forceCompletion() makes the
    /// rest at once.
    std::unique_ptr<QQmlIncubator> build(const QString& name, QQuickItem* parent, QVariantMap properties,
                                         std::function<void(QQuickItem*)> done, Pace pace = Pace::Soon);

    /// Destroys the QML engine. Every view must be gone by now.
    void shutDown();

private:
    class Incubation;

    QString pathOf(const QString& name);
    /// Null, with a warning, if there is no such view.
    QQmlComponent* componentOf(const QString& name);

    std::unique_ptr<QQmlEngine> m_qmlEngine;
    QStringList m_modules;
    QHash<QString, QString> m_paths; ///< By name, found or not.
    QHash<QString, QQmlComponent*> m_components;
    std::unique_ptr<Incubation> m_incubation;
};
