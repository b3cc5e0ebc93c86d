/*
 * Looks scenes up by counting back from the newest name in one list.
 */
#include "navigation/SceneController.h"

namespace {
constexpr auto DefaultScene = "Start";
}

QString SceneController::GetLastSceneName(int stepsBack) const {
    const qsizetype index = sceneNames.size() - 1 - stepsBack;
    return index > 0 ? sceneNames.value(index, DefaultScene) : DefaultScene;
}

QString SceneController::GetLastSceneName() const {
    return sceneNames.value(sceneNames.size() - 2, DefaultScene);
}

void SceneController::AddSceneName(const QString& name) {
    sceneNames.append(name);
    // Index 0 stays the first scene, which the lookup by steps skips; the oldest after it go.
    if (sceneNames.size() > MaxHistory)
        sceneNames.remove(1, sceneNames.size() - MaxHistory);
}
