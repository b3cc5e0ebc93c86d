/*
 * Checks which scene is active and which singletons live on as loads are held, released, added or
 * replaced. A load takes effect in a frame, so each test asks for it and then steps the clock
 * before looking.
 */
#include "engine/GenericMonoSingleton.h"
#include "support/EngineTest.h"

namespace {

// Sets no KeepAcrossScenes, so it goes with its scene. The counter shows that repeated Instance()
// calls set it up once.
struct SceneBound : QObject, GenericMonoSingleton<SceneBound> {
    void InitInstance() override { ++setUps; }
    int setUps = 0;
};

struct Lasting : QObject, GenericMonoSingleton<Lasting> {
    static constexpr bool KeepAcrossScenes = true;
};

class Scenes : public EngineTest {
protected:
    Scenes() {
        scenes.add<Scene>("First");
        scenes.add<Scene>("Second");
    }
    SceneManager& scenes = Engine::scenes();
};

TEST_F(Scenes, AHeldLoadWaitsForLeaveAndOnlyKeptManagersSurviveIt) {
    scenes.LoadScene("First");
    step();
    SceneBound::Instance();
    Lasting::Instance();
    EXPECT_EQ(SceneBound::Instance().setUps, 1);

    const auto load = scenes.LoadSceneAsync("Second");
    load->allowSceneActivation = false;
    // However long it is held, the load stays at Loaded and the old scene stays active.
    step(5);
    EXPECT_EQ(load->progress, SceneLoad::Loaded);
    EXPECT_EQ(scenes.activeSceneName(), "First");

    load->allowSceneActivation = true;
    step();
    EXPECT_TRUE(load->isDone());
    EXPECT_EQ(scenes.activeSceneName(), "Second");
    EXPECT_FALSE(SceneBound::Exists());
    EXPECT_TRUE(Lasting::Exists());

    // Outliving a scene is not outliving the engine: a restart clears the kept ones too.
    restartEngine();
    EXPECT_FALSE(Lasting::Exists());
}

TEST_F(Scenes, AnAddedSceneLeavesTheActiveOneAndItsManagersAlone) {
    scenes.LoadScene("First");
    step();
    SceneBound::Instance();
    QString loaded;
    QObject::connect(&scenes, &SceneManager::sceneLoaded, [&](const QString& name) { loaded = name; });

    scenes.LoadSceneAdditive("Second");
    step();
    EXPECT_EQ(loaded, "Second");
    EXPECT_EQ(scenes.activeSceneName(), "First");
    EXPECT_TRUE(SceneBound::Exists());
}

TEST_F(Scenes, ANewLoadReplacesOneThatIsHeld) {
    const auto held = scenes.LoadSceneAsync("Second");
    held->allowSceneActivation = false;
    scenes.LoadScene("First");
    // Releasing the held load after it was replaced must not bring "Second" back.
    held->allowSceneActivation = true;
    step(1);
    EXPECT_EQ(scenes.activeSceneName(), "First");
}

} // namespace
