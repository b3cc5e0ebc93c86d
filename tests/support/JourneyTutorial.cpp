/*
 * Plays the tutorial and the guides after it by looking at the screen and tapping what it asks
 * for. playOnUntil() is the loop: each turn it takes a picture if one is wanted, tests whether the
 * goal is reached, and lets playStep() do one thing. playStep() keeps no plan of its own; it
 * chooses by the popups, the onboarding's page and the name of the graph's state, so it can take
 * over at any point. The public settings of TutorialPlayer steer its choices, and the free
 * functions set up scenes for the guides.
 */
#include "support/JourneyTutorial.h"

#include "core/WallClock.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "exam/ExamQuestionUI.h"
#include "exam/Popup_Exam.h"
#include "exam/placement/Popup_PlacementLearning.h"
#include "home/guide/Popup_UGUI_TutorialTemplate.h"
#include "lesson/engine/LearningManager.h"
#include "model/TutorialController.h"
#include "support/Journey.h"
#include "support/JourneyInterruptions.h"
#include "support/JourneyLesson.h"
#include "tables/StringTable.h"
#include "tutorial/onboarding/Popup_InitialUX.h"
#include "tutorial/runners/FeatureGuides.h"
#include "tutorial/runners/TutorialPlayMaker.h"

#include <QQuickItem>

#include <utility>

// The template can exist while it is inactive, or before it accepts taps, so all three are asked.
bool isLineSaid() {
    const auto* talk = Popup_UGUI_TutorialTemplate::Instance();
    return talk && talk->isActive() && talk->property("tapsAccepted").toBool();
}

// All guides are reset before the first one is completed, since the reset would undo it the other
// way round. Init() comes after both, so that the guide starts from these flags.
void askForTheFirstLessonsInvitation(JourneyDriver& app) {
    signInAs(app);
    TutorialController& guides = TutorialController::Instance();
    guides.SetAllGuideData(false);
    guides.CompleteGuide(Guide::FirstLearning); // the first lesson is played: the guide goes on to the friend's room
    FirstLearningPlayMaker::Instance().Init();
    app.waitUntil(
        [] {
            // The state alone is not enough: it is entered before the line is fully said, and the
            // tap below is meant to go on from the whole line.
            return FirstLearningPlayMaker::Instance().machine().activeStateName() == "FirstLearning_InviteTalk" &&
                   isLineSaid();
        },
        "the invitation");
    app.tap("Popup_UGUI_TutorialTemplate/bt_Next");
}

// The clock is moved on while the game is paused, so on its return the game finds 5 * 3600 = 18000
// seconds gone at once. The message box has to be confirmed before home can come.
void beginAgainAfterALongAbsence(JourneyDriver& app) {
    WallClock::set(WallClock::now());
    Engine::instance().setPaused(true);
    WallClock::advance(5 * 3600);
    Engine::instance().setPaused(false);
    app.tap(app.waitFor("Popup_UGUI_MessageBox/bt_Ok"));
    app.waitForHome();
    app.closeAttendance();
}

void studyForTheComboChallenge(JourneyDriver& app) {
    // The group's name in the path keeps the taps to the combo challenge's own buttons.
    const QString combo = "Popup_NewChallenge/NewChallengeGroup_ComboCount/";
    app.waitFor("Popup_NewChallenge");
    // Both buttons are followed by the same details popup, whose study button is tapped next.
    app.tap(combo + (app.isShown(combo + "bt_Join") ? "bt_Join" : "bt_Detail"));
    app.tap(app.waitFor("Popup_NewChallengeDetail/bt_ChallengeStudy"));
}

// IsRunning() is asked first, so Instance() is used only when there is a running tutorial.
bool TutorialPlayer::isPlaying() {
    return TutorialPlayMaker::IsRunning() && TutorialPlayMaker::Instance().isPlaying();
}

void TutorialPlayer::waitUntilItPlays(JourneyDriver& app) {
    app.waitUntil(&TutorialPlayer::isPlaying, "the tutorial");
}

void TutorialPlayer::launchIntoTheTutorial(JourneyDriver& app, const QStringList& arguments) {
    app.launch(arguments);
    waitUntilItPlays(app);
}

QString TutorialPlayer::state() {
    return TutorialPlayMaker::IsRunning() ? TutorialPlayMaker::Instance().machine().activeStateName() : QString();
}

bool TutorialPlayer::onPage(Popup_InitialUX::PopupType type) {
    return Popup_InitialUX::Exists() && Popup_InitialUX::Instance()->Type() == type;
}

void TutorialPlayer::press(int button) {
    m_app.tap("Popup_InitialUX/bt_Button_" + QString::number(button));
}

// A listening question is built by tapping its chunks in the right order; any other is answered by
// its one correct example.
void TutorialPlayer::answer(const ExamQuestionUI& q) {
    const QString question = QString("Popup_Exam/Question_%1/").arg(q.number());
    if (const auto* listening = qobject_cast<const ExamQuestionListeningUI*>(&q)) {
        // Marks the tiles already tapped, so that a chunk which occurs twice takes two tiles. For
        // "the", "cat", "the" with tiles "the", "the", "cat" the taps go to 0, 2 and 1. The search
        // has no end of its own: each correct chunk must have a tile left.
        QList<bool> used(listening->viewAnswers().size(), false);
        for (const QString& chunk : listening->correctAnswers()) {
            int tile = 0;
            while (used[tile] || listening->viewAnswers().at(tile) != chunk)
                ++tile;
            used[tile] = true;
            m_app.tap(question + QString("tile_%1").arg(tile));
        }
    } else {
        m_app.tap(question + QString("tg_Example_%1").arg(q.correctIndex()));
    }
}

// With `hands` false the exam stays open, with its answers filled in, for the caller to go on
// from.
void TutorialPlayer::answerTheExam(bool hands) {
    for (const ExamQuestionUI* q : Popup_Exam::Instance()->questions())
        answer(*q);
    if (hands)
        m_app.tap("bt_Submit");
}

// Waits for two things: the line takes taps, and nothing keeps a touch from the button.
void TutorialPlayer::nextLine() {
    m_app.waitUntil(
        [this] {
            const Popup_UGUI_TutorialTemplate* talk = Popup_UGUI_TutorialTemplate::Instance();
            return talk && talk->property("tapsAccepted").toBool() &&
                   m_app.canTap("Popup_UGUI_TutorialTemplate/bt_Next");
        },
        "Nilo's line to be said");
    m_app.tap("Popup_UGUI_TutorialTemplate/bt_Next");
}

void TutorialPlayer::touch(const QString& name) {
    tapWhereDrawn(m_app, name);
}

// A usable home is not enough while the tutorial's play maker still exists, because the tutorial
// can go on from there.
bool TutorialPlayer::isHomeForGood() const {
    return !TutorialPlayMaker::Exists() && m_app.isHomeUsable();
}

void TutorialPlayer::playToHome() {
    playOnUntil([this] { return isHomeForGood(); }, "home");
}

// Does not need each turn to achieve something: where playStep() finds nothing to tap, the short
// step lets the game move on and the next turn looks again. The limit of 300 turns ends a run that
// is stuck on a screen.
void TutorialPlayer::playOnUntil(const std::function<bool()>& isThere, const QString& what) {
    QString settled = state();
    for (int turn = 0; turn < 300 && !isThere(); ++turn) {
        takeScreenshotOfNewStep();
        // The exchange stores the present state as it compares, so the wait comes once for each
        // change. The state in which the call began gets none.
        if (settles && state() != std::exchange(settled, state()))
            m_app.step(1.2);
        if (isThere()) // the picture lets the screen settle, which may have brought it there
            break;
        playStep();
        m_app.step(0.2);
    }
    // Asked once more after the loop, so a goal reached on the last turn still counts.
    if (!isThere())
        m_app.fail("the learner could not go on to " + what + " from the tutorial's " + state());
}

// The order of the branches is their priority: popups that cover the screen come before Nilo's
// lines, and those before the onboarding's pages and the lesson. Most popup branches test only
// that the popup is there, so while its button cannot be tapped yet, the turn passes without
// touching what lies beneath.
void TutorialPlayer::playStep() {
    using Type = Popup_InitialUX::PopupType;
    JourneyDriver& app = m_app;
    // Null when there is no talk, which the branches below test before they use it.
    const Popup_UGUI_TutorialTemplate* talk = Popup_UGUI_TutorialTemplate::Instance();
    if (Popup_PlacementLearning::Exists()) {
        // The table of levels, opened from the result, covers the result's button until it is closed.
        if (app.canTap("PlacementLearningLevelInfoUI/t_Exit"))
            app.tap("PlacementLearningLevelInfoUI/t_Exit");
        else if (app.canTap("bt_RecommendCourse"))
            app.tap("bt_RecommendCourse");
        else if (app.isShown("bt_CloseGuide"))
            app.tap("bt_CloseGuide");
        else if (Popup_PlacementLearning::Instance()->acceptsClicks())
            app.tap("tg_IDontKnow/bt_Example");
    } else if (Popup_Exam::Exists()) {
        // Start, result and questions are told apart by what can be tapped. The answers are given
        // only while the exam runs and can be handed in, and then all in one turn.
        if (app.canTap("ExamStartUI/bt_Start"))
            app.tap("ExamStartUI/bt_Start");
        else if (app.canTap("ExamResultUI/bt_Quit"))
            app.tap("ExamResultUI/bt_Quit");
        else if (Popup_Exam::Instance()->isRunning() && app.canTap("bt_Submit"))
            answerTheExam();
    } else if (app.isShown("Popup_Movie")) {
        if (app.canTap("Popup_Movie/bt_Next"))
            app.tap("Popup_Movie/bt_Next");
    } else if (app.isShown("Popup_SelectAvatar")) {
        if (app.canTap("Popup_SelectAvatar/bt_Next"))
            app.tap("Popup_SelectAvatar/bt_Next");
    } else if (app.isShown("Popup_NewRank")) {
        app.tap("Popup_NewRank/bt_Ok");
    } else if (app.isShown("Popup_Account")) {
        // The box is a toggle: a tap when it is already checked would take the consent away again.
        if (!app.find("tg_PolicyAll")->property("checked").toBool())
            app.tap("tg_PolicyAll");
        app.tap("Popup_Account/bt_Ok");
    } else if (app.isShown("Popup_Payback")) {
        if (app.canTap("Popup_Payback/bt_Close"))
            app.tap("Popup_Payback/bt_Close");
    } else if (app.isShown("Popup_UGUI_MessageBox/bt_Ok")) {
        app.tap("Popup_UGUI_MessageBox/bt_Ok");
    } else if (talk && talk->isActive() && app.isShown("Popup_UGUI_TutorialTemplate/bt_Next")) {
        // Being shown is enough here, as nextLine() waits until the button can be tapped. The
        // choice below has no such wait and asks canTap() itself.
        nextLine();
    } else if (talk && talk->isActive() && app.canTap("Popup_UGUI_TutorialTemplate/bt_Choice")) {
        choice.isEmpty() ? app.tap("Popup_UGUI_TutorialTemplate/bt_Choice")
                         : app.tapText(StringTable::GetString(choice));
    } else if ((state() == "ClassroomStart" || state() == "ChallengeStart") && app.isShown("StartHint")) {
        // Goes by touch() and not tap(), because the tutorial may hold touches back from the
        // button while the hint shows.
        touch("Feed_Study/bt_Start");
    } else if (onPage(Type::Survey)) {
        // A survey page with tags is answered by its first tag, one without by its first button.
        app.isShown("tag_1") ? app.tap("tag_1") : press(1);
    } else if (onPage(Type::Interest) && app.canTap("tg_Interest_1")) {
        // Picking and going on happen in the same turn. While the interest cannot be tapped, the
        // condition fails and the later branches are tried.
        app.tap("tg_Interest_1");
        app.tap("Popup_InitialUX/go_Next");
    } else if (const QString kind = "tg_Type_" + QString::number(courseKind);
               onPage(Type::SelectCourseType) && app.canTap(kind)) {
        // The name ends in courseKind, so 1 picks "tg_Type_1".
        app.tap(kind);
        app.tap("Popup_InitialUX/go_Next");
    } else if (onPage(Type::CategoriesSelect) && app.canTap("tg_Category_1")) {
        app.tap("tg_Category_1");
        app.tap("Popup_InitialUX/go_Next");
    } else if (onPage(Type::SelectSlotAnimCourse) && app.canTap("tg_IntersetCourse")) {
        app.tap("tg_IntersetCourse");
        app.tap("Popup_InitialUX/go_Next");
    } else if ((onPage(Type::SelectCourse) || onPage(Type::Reward)) && app.isShown("Popup_InitialUX/go_Next")) {
        app.tap("Popup_InitialUX/go_Next");
    } else if ((onPage(Type::Initial) || onPage(Type::CreateAvatar)) && app.isShown("Popup_InitialUX/bt_Button_1")) {
        press(1);
    } else if (Engine::scenes().activeSceneName() == "Learning" && LearningManager::Exists()) {
        // Once the result is up, only its button is tapped. Before that playToResult() plays the
        // whole rest of the lesson, so this single turn can take far longer than the others.
        if (app.canTap("UIResult/bt_Continue"))
            app.tap("UIResult/bt_Continue");
        else if (!app.isShown("UIResult") && LearningManager::Instance().CurrentLearning())
            playToResult(app);
    }
}

// Does nothing without a name to save under. States whose names do not begin with an ASCII letter
// are passed over, and the test for an empty name has to come before front().
void TutorialPlayer::takeScreenshotOfNewStep() {
    const QString at = state();
    if (screenshots.isEmpty() || at.isEmpty() || m_shot.contains(at) || !at.front().isLetter() ||
        at.front().unicode() > 127)
        return;
    // Remembered for the life of the player, so a state that is entered again gets no second
    // picture.
    m_shot.insert(at);
    // With "tour" as the name, the state ClassroomStart is saved as "tour_ClassroomStart".
    m_app.screenshot(screenshots + "_" + at, 1.2);
}
