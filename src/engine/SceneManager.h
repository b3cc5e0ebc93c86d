#pragma once

#include "engine/ObjectPool.h"
#include "engine/Routine.h"

#include <QHash>

class QQuickItem;
class Views;

/// The controller of a scene. Its view, `<Class>View.qml`, gets it as `required property <Class> scene`.
class Scene : public QObject {
    Q_OBJECT
public:
    /// Runs once the view stands.
    virtual void Start() {}
};

/// A scene that is loading in the background.
struct SceneLoad {
    static constexpr float Loaded = 0.9f;

    /// While false, the loaded scene is held back.
    bool allowSceneActivation = true;
    /// 0 while loading, `Loaded` while held back, 1 once the scene is active.
    float progress = 0;

    bool isDone() const { return progress >= 1; }
};

/// Shows one scene at a time. Scenes change only at the end of a frame, and a new load replaces one still under way.
class SceneManager : public QObject {
    Q_OBJECT
public:
    explicit SceneManager(Views& views);
    ~SceneManager() override;

    template <std::derived_from<Scene> T>
    void add(const QString& name) {
        m_kinds.insert(name, {&T::staticMetaObject, []() -> std::unique_ptr<Scene> { return std::make_unique<T>(); }});
    }
    bool contains(const QString& name) const { return m_kinds.contains(name); }

    /// Where scenes are drawn. Without a layer they run with no view.
    void setLayer(QQuickItem* layer);

    void LoadScene(const QString& name);
    /// Adds a scene over the active one, which stays active and takes the added one with it when it goes.
    Routine LoadSceneAdditive(QString name);
    std::shared_ptr<SceneLoad> LoadSceneAsync(const QString& name);

    QString activeSceneName() const { return m_activeName; }
    Scene* activeScene() const { return m_scene.get(); }

    /// Counts the loads that the game has set going, from the moment it decides on one: the loading screen and a frame
    /// may pass before the scene itself changes.
    void markLoadStarted() { ++m_loadsStarted; }
    quint64 loadsStarted() const { return m_loadsStarted; }

    /// Takes an object that is to die with the active scene.
    void adopt(QObject* object) { m_sceneObjects.adopt(object); }

    /// Destroys the active scene: its view first, then its objects, then its controller.
    void unload();

signals:
    /// The named scene is about to be loaded.
    void sceneChanging(const QString& nextName);
    /// The scene is active but has not started yet.
    void sceneLoaded(const QString& name);
    /// The scene's view stands and the scene has started.
    void sceneStarted(const QString& name);

private:
    struct Kind {
        const QMetaObject* type;
        std::unique_ptr<Scene> (*create)();
    };

    bool beginLoad(const QString& name);
    Routine activateAtFrameEnd(QString name);
    Routine loadInBackground(QString name, std::shared_ptr<SceneLoad> load);
    void activate(const QString& name);
    QQuickItem* createView(Scene& scene);

    Views& m_views;
    QHash<QString, Kind> m_kinds;
    QPointer<QQuickItem> m_layer;
    Routine m_loading;
    QString m_activeName;
    std::unique_ptr<Scene> m_scene;
    ObjectPool m_sceneObjects;
    QPointer<QQuickItem> m_view;
    quint64 m_loadsStarted = 0;
};
