#pragma once

#include "protocol/Common.h"
#include "tutorial/runtime/GuideAction.h"

#include <QPointer>

class Popup_SelectAvatar;
class QQuickItem;

// The tutorial's steps that offer a guide, lay a guide over one item, look for and play the tutorial's videos, close
// the survey, and ask questions in Nilo's talk.

/// Offers the step's guide once, after a delay, if the step leads anywhere on "GUIDE"; it can also watch for a tap on
/// a control meanwhile.
class TutorialCheckGuideAction : public GuideAction {
    Q_OBJECT
public:
    void enter() override;
    void exit() override;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QPointer<QObject> m_watched;
};

/// Lays a guide over the item that it names, and goes on when that guide is tapped once it may be.
class TutorialGuideAction : public GuideAction {
    Q_OBJECT
public:
    /// The guides that can be laid over an item.
    // clang-format off
    enum class Guide {
        None, Guide_First, Guide_CreateAvatar, Guide_StudyRoom, Guide_Study_Answer, Guide_Study_BottomMenu,
        Guide_Study_Hint, Guide_Study_Check, Guide_Study_Speaking, Guide_SpeakingCheck, Guide_ChallengeStart,
        Guide_Challenge, Guide_ChallengeResult, Guide_SpeakingResult_1, Guide_SpeakingResult_2, Guide_First_New,
        Guide_Study_Answer_NoCount, Guide_CourseList, Guide_VocaNativeMultipleChoice, Guide_SpeakingStartOnlyVoca,
    };
    // clang-format on
    Q_ENUM(Guide)

    /// The name of the overlay that shows a guide.
    static QString overlayName(Guide guide);
    /// The key of the words that the overlay says of what it points at, made from its name; empty for none.
    static QString hintKey(Guide guide);

    void enter() override;
    void update(qreal dt) override;
    void exit() override;

    bool isTouchable() const { return m_isTouchable; }
    QQuickItem* overlay() const { return m_overlay; }

private slots:
    void onOverlayClicked();

private:
    void becomeTouchable();
    void removeOverlay();

    QPointer<QQuickItem> m_overlay;
    qreal m_time = 0;
    bool m_isTouchable = false;
    bool m_blocks = false;
};

/// Tells the graph whether the course has a tutorial video of the kind asked for: NEXT when it has, FINISHED if not.
class TutorialCheckStreamingAction : public GuideAction {
    Q_OBJECT
public:
    enum class Type { Tutorial, Guide, TutorialLearningResult, Preview };
    Q_ENUM(Type)

    void enter() override;
    /// Whether the course has a video of that kind for the app's country.
    static bool hasVideo(ContentsType course, Type type);
};

/// Goes on at once: the video itself is played elsewhere.
class TutorialStreamingAction : public GuideAction {
    Q_OBJECT
public:
    void enter() override;
};

/// Plays the opening movie that remote settings name, if any.
class TutorialMovieAction : public GuideAction {
    Q_OBJECT
public:
    void enter() override;
    void exit() override;
    /// The movie of this edition and country, or empty.
    static QString videoKey();
};

/// Sends the survey's answers, keeps the chosen course and avatar, and notes when the survey ended.
class TutorialFinishSurveyAction : public GuideAction {
    Q_OBJECT
public:
    void enter() override;
};

/// Offers the word quiz's practice against robots in Nilo's talk; the second choice plays it.
class TutorialQuizQuizTalkAction : public GuideAction {
    Q_OBJECT
public:
    void enter() override;

private:
    void choose(int index);
};

/// Asks a question in Nilo's talk, and tells the graph the number of the answer.
class TutorialResearchTalkAction : public GuideAction {
    Q_OBJECT
public:
    void enter() override;

private:
    void choose(int index);
};

/// Opens the onboarding's page of the kind and with the texts, choices and panel that the graph gives; the survey's
/// page takes its question from the survey.
class InitialTutorialNormalAction : public GuideAction {
    Q_OBJECT
public:
    void enter() override;

private:
    /// A page with nothing to ask, a survey or interests that the settings do not hold, moves the graph on past it,
    /// back where the learner came back.
    void passBy();
};

/// Opens the avatar choice, where a graph has it in place of the onboarding's avatar page. Its next button moves the
/// tutorial on and its previous button back; whatever moves the tutorial, the choice goes with its step.
class TutorialSelectAvatarAction : public GuideAction {
    Q_OBJECT
public:
    void enter() override;
    void exit() override;

private:
    QPointer<Popup_SelectAvatar> m_popup;
};

void registerSurveyActions(class GuideActions& actions);
