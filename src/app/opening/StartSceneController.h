#pragma once

#include "app/opening/TitleControls.h"
#include "app/opening/VersionController.h"
#include "engine/SceneManager.h"

/// The scene "Start": the title, behind which the version is checked and the learner is signed in.
class StartSceneController : public Scene {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(SplashControl* panel READ panel CONSTANT)
    Q_PROPERTY(StartAnimationControl* animation READ animation CONSTANT)
public:
    void Start() override;

    SplashControl* panel() { return &m_panel; }
    StartAnimationControl* animation() { return &m_animation; }

private:
    Routine StartDownloadCheck();

    SplashControl m_panel;
    StartAnimationControl m_animation;
    VersionController m_versionController;
};
