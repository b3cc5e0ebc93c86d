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
    /// The sign-in sheet lies over the town, where the sample dialogue would peek out from under it.
    Q_PROPERTY(bool dialogueShown READ isDialogueShown NOTIFY dialogueChanged)
public:
    /// A developer's switches for a build without a server.
    struct Test {
        bool test = false; ///< Whether the others apply at all.
        bool autoLogin = false;
        bool startOpening = false;
        bool updatePolicy = false;
    };
    Test test;

    void Start() override;
    void StartVersionCheck();
    /// For buttons on the title: start again from the version check, or from just after it.
    Q_INVOKABLE void StartOpenning() { StartVersionCheck(); }
    Q_INVOKABLE void StartPolicy() { StartDownloadCheck(); }

    SplashControl* panel() { return &m_panel; }
    StartAnimationControl* animation() { return &m_animation; }
    bool isDialogueShown() const;

signals:
    void dialogueChanged();

private:
    Routine StartDownloadCheck();
    void applyTestSwitches() const;

    SplashControl m_panel;
    StartAnimationControl m_animation;
    VersionController m_versionController;
};
