#pragma once

#include "engine/Routine.h"
#include "tutorial/runtime/GuideAction.h"

#include <QPointer>

// The tutorial's steps that pick and fetch the first lesson's card, change scenes and start the lesson.

class TutorialDownloadContentsAction : public GuideAction {
public:
    void enter() override;
};

/// Picks the first card that the learner has not studied, a sentence card before a word card before a challenge.
class TutorialGetCardAction : public GuideAction {
public:
    void enter() override;
};

/// Starts the taught card's lesson once the card is in, after its preview video when it has one.
class TutorialGoLearningAction : public GuideAction {
public:
    void enter() override;
};

class TutorialLoadSceneAction : public GuideAction {
    Q_OBJECT
public:
    enum class SceneName { Splash, Start, Building, OXList, InOXRoom, InBattleRoom, VocaTest, Learning };
    Q_ENUM(SceneName)

    void enter() override;
};

class TutorialSetChallengeInfoAction : public GuideAction {
public:
    void enter() override;
};

/// Holds every touch while it waits for the study button: a press there moves the tutorial on, one on another button
/// says that the tutorial comes first.
class TutorialWaitForStartLearninButtonAction : public GuideAction {
public:
    void enter() override;
    void exit() override;

    /// A press at a point of the window's content: whether it was on the study button.
    bool onPress(QPointF point);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QObject> m_window;
    bool m_blocks = false;
};

class TutorialFinishChallengeCourseAction : public GuideAction {
public:
    void enter() override;
};

/// Sends the survey's answers once the placement test is over.
class TutorialFinishLevelTestAction : public GuideAction {
public:
    void enter() override;
};

void registerSceneActions(class GuideActions& actions);
