#pragma once

#include "model/TutorialController.h"
#include "ui/popup/AndroidBackButton.h"

/// The back key cannot leave home or a lesson during the first-run tutorial.
class TutorialBackKeyGuard : public BackKeyGuard {
public:
    bool ignoresBackKey(const QString& sceneName) const override {
        return isTutorial() && (sceneName == "Building" || sceneName == "Learning");
    }
};
