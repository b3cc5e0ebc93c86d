#include "engine/SceneManager.h"

#include "engine/Scheduler.h"
#include "engine/Views.h"

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>

SceneManager::SceneManager(Views& views) : m_views(views) {}

SceneManager::~SceneManager() {
    unload();
}

void SceneManager::setLayer(QQuickItem* layer) {
    m_layer = layer;
}

void SceneManager::LoadScene(const QString& name) {
    if (beginLoad(name))
        m_loading = activateAtFrameEnd(name);
}

Routine SceneManager::LoadSceneAdditive(QString name) {
    if (!beginLoad(name))
        co_return;
    co_await endOfFrame();
    emit sceneChanging(name);
    Scene* scene = m_kinds[name].create().release();
    adopt(scene);
    emit sceneLoaded(name);
    adopt(createView(*scene));
    scene->Start();
    emit sceneStarted(name);
}

std::shared_ptr<SceneLoad> SceneManager::LoadSceneAsync(const QString& name) {
    auto load = std::make_shared<SceneLoad>();
    if (beginLoad(name))
        m_loading = loadInBackground(name, load);
    return load;
}

void SceneManager::unload() {
    delete m_view;
    m_sceneObjects.clear();
    m_scene.reset();
    m_sceneObjects.clear(); // The controller's destructor may have asked for a manager.
}

bool SceneManager::beginLoad(const QString& name) {
    if (!contains(name)) {
        qWarning() << "There is no scene named" << name;
        return false;
    }
    m_loading.stop();
    return true;
}

Routine SceneManager::activateAtFrameEnd(QString name) {
    co_await endOfFrame();
    activate(name);
}

Routine SceneManager::loadInBackground(QString name, std::shared_ptr<SceneLoad> load) {
    const QQmlComponent* view = m_layer ? m_views.preload(m_views.nameFor(*m_kinds[name].type)) : nullptr;
    co_await nextFrame();
    co_await until([view] { return !view || !view->isLoading(); });
    load->progress = SceneLoad::Loaded;
    co_await until([&load] { return load->allowSceneActivation; });
    co_await endOfFrame();
    load->progress = 1;
    activate(name);
}

void SceneManager::activate(const QString& name) {
    emit sceneChanging(name);
    Scheduler::instance().runDeferred(); // What has just been closed may still refer to the old scene.
    const bool hadScene = m_scene != nullptr;
    unload();

    m_activeName = name;
    m_scene = m_kinds[name].create();
    emit sceneLoaded(name);
    m_view = createView(*m_scene);
    m_scene->Start();
    emit sceneStarted(name);
    // The old scene's views have just gone, and this frame is a loading one already: collecting their garbage now
    // keeps the collector out of the next frames that the learner sees move, where it would take a few milliseconds.
    // The first scene follows none, and is what the first frame shows.
    if (m_layer && hadScene)
        m_views.qmlEngine().collectGarbage();
}

QQuickItem* SceneManager::createView(Scene& scene) {
    if (!m_layer)
        return nullptr;
    return m_views.create(m_views.nameFor(*scene.metaObject()), m_layer, {{"scene", QVariant::fromValue(&scene)}});
}
