#include "faults/Player.h"

#include "engine/Device.h"
#include "engine/GameClock.h"
#include "engine/speech/Microphone.h"
#include "model/HomeState.h"
#include "model/MyAccount.h"
#include "operations/Answering.h"
#include "support/Journey.h"
#include "support/JourneyAnswers.h"

#include <QtMath>

namespace {

/// Game time without a move after which the game is at a dead end.
constexpr double Patience = 40;
constexpr double Pause = 0.1;
/// The same button tapped this often in a row leads nowhere.
constexpr int MostSameTaps = 12;
constexpr double SecondTapAfter = 3;
constexpr double Settle = 0.5;
/// Moves in a row that something came in the way of.
constexpr int MostFailedMoves = 5;

} // namespace

void Player::launch(const QStringList& arguments) {
    m_arguments = arguments;
    m_app.launch(arguments);
    HomeFlags::Instance().s_FirstLoadBuildingScene = false;
}

void Player::chooseCourse(ContentsType course) {
    m_course = course;
    playUntil(Goal::Course);
}

void Player::playLessons(int count) {
    for (const int goal = m_results + count; m_results < goal;)
        playUntil(Goal::Result);
}

void Player::returnHome() {
    playUntil(Goal::Home);
}

void Player::playFeature(const std::function<bool()>& isDone, const std::function<bool()>& step) {
    m_featureDone = isDone;
    m_featureStep = step;
    playUntil(Goal::Feature);
    m_featureDone = nullptr;
    m_featureStep = nullptr;
}

void Player::playUntil(Goal goal) {
    const int resultsBefore = m_results;
    const auto isReached = [&] {
        switch (goal) {
        case Goal::Result: return m_results > resultsBefore;
        case Goal::Home: return m_app.isHomeUsable();
        case Goal::Course: return m_app.isHomeUsable() && MyAccount::CurrentContentsType() == m_course;
        case Goal::Feature: return m_featureDone();
        }
        return false;
    };
    double lastMove = GameClock::now();
    while (!isReached()) {
        const int failedMoves = m_failedMoves;
        if (move(goal)) {
            if (m_failedMoves == failedMoves)
                m_failedMoves = 0;
            lastMove = GameClock::now();
            continue;
        }
        wait(Pause);
        if (GameClock::now() - lastMove > Patience) {
            QStringList hindrances;
            for (const QString& button : {"Popup_ReadyLearning1/bt_Start", "UIResult/bt_Continue", "Building/bt_Start",
                                          "Popup_UGUI_MessageBox/bt_Ok"})
                hindrances.append(button + ": " + m_app.hindrance(button));
            m_app.fail("Waited in vain for a way on (" + hindrances.join("; ") + ')');
        }
    }
}

bool Player::move(Goal goal) {
    try {
        if (answerMessages())
            return true;
        // Now and then the loading page holds a word until it is touched.
        if (tapIfFree("Popup_Loading/t_Touchtoscreen"))
            return true;
        // A card's lecture is left by its exit button, which the back key brings out.
        if (m_app.isShown("Popup_Streaming")) {
            if (!tapIfFree("Popup_Streaming/bt_Exit")) {
                m_app.back();
                m_lastQuestion.clear(); // something done in between, as any other tap
            }
            return true;
        }
        // The celebrations of a level, a card tier and passing a friend in the week's ranking come before the
        // result's buttons.
        if (tapIfFree("Popup_UGUI_LevelUp/bt_Ok") || tapIfFree("Popup_NewRank/bt_Ok"))
            return true;
        // The day's attendance closes once its stamp has come down, or its chest has been opened.
        if (tapIfFree("Popup_UGUI_TreasureChest/bt_Ok") || tapIfFree("Popup_UGUI_Attendance/bt_Close") ||
            tapIfFree("Popup_VIPLevelUp/bt_Ok"))
            return true;
        // The survey after the first lesson is sent as it opens, with nothing chosen.
        if (tapIfFree("Popup_Survey/bt_Submit"))
            return true;
        if (m_app.canTap("Popup_UGUI_Reward")) {
            m_app.step(1);
            m_app.back();
            m_lastQuestion.clear();
            return true;
        }
        if (goal == Goal::Feature) {
            // The feature's own moves are taps too, after which a question may rightly come again.
            if (!m_featureStep())
                return false;
            m_lastQuestion.clear();
            return true;
        }
        if (m_app.canTap("UIResult/bt_Continue")) {
            // The result has counted once its buttons show. The same result may show again, when the next card does
            // not start.
            if (const auto result = Packet::Answering::answeringAck(); result != m_countedResult) {
                m_countedResult = result;
                ++m_results;
                if (onResult)
                    onResult();
                return true;
            }
            // At a unit's end the result's one button leads home.
            const bool isLeaving = goal != Goal::Result && m_app.isShown("UIResult/bt_Stop");
            return tapIfFree(isLeaving ? "UIResult/bt_Stop" : "UIResult/bt_Continue");
        }
        if (goal != Goal::Result && m_app.isShown("UIResult"))
            return false;
        if (goal == Goal::Course) {
            return tapIfFree("Course_" + enumName(m_course)) ||
                   (m_app.isHomeUsable() && !m_app.isShown("Popup_UGUI_Course") && tapIfFree("bt_Course"));
        }
        if (isQuestionReady()) {
            m_lastTap.clear();
            m_lastQuestion.clear();
            fillAnswer(m_app, true);
            m_app.tap("bt_Check");
            return true;
        }
        Microphone::Instance().useNone();
        return tapIfFree("Popup_AvatarCreation/bt_Complete") || tapIfFree("UISpeaking/bt_Skip") ||
               tapIfFree("Popup_UGUI_Preview/bt_Next") || tapIfFree("Popup_UGUI_Preview/bt_Confirm") ||
               tapIfFree("Popup_ReadyLearning1/bt_Start") ||
               (m_app.isHomeUsable() && m_app.isShown("Building/bt_Start") && tap("Building/bt_Start"));
    } catch (const std::runtime_error&) {
        // Something came in the way of the move, such as a box; the next move sees to it, unless it keeps happening.
        if (m_sameTaps > MostSameTaps || ++m_failedMoves > MostFailedMoves)
            throw;
        return true;
    }
}

void Player::noteToast() {
    if (!m_app.isShown("Popup_ToastMessage")) {
        m_lastToast.clear();
        return;
    }
    const QString toast = m_app.textOf(m_app.find("Popup_ToastMessage"));
    if (toast != std::exchange(m_lastToast, toast)) {
        m_messages.append(toast);
        if (onMessage)
            onMessage(toast);
    }
}

void Player::wait(double seconds) {
    for (int steps = qCeil(seconds / Pause); steps > 0; --steps) {
        m_app.step(Pause);
        noteToast();
    }
}

bool Player::answerMessages() {
    noteToast();
    if (!m_app.canTap("Popup_UGUI_MessageBox"))
        return false;
    const QString message = m_app.textOf(m_app.find("Popup_UGUI_MessageBox/tmp_Message"));
    // A question rather than news, such as whether the avatar is to be kept; but the same question again right after
    // its yes, such as whether to try again what has just failed, tells of a failure.
    if (m_app.canTap("Popup_UGUI_MessageBox/bt_Yes")) {
        if (message == m_lastQuestion) {
            m_messages.append(message);
            if (onMessage)
                onMessage(message);
        }
        m_lastQuestion = message;
        return tap("Popup_UGUI_MessageBox/bt_Yes");
    }
    m_lastQuestion.clear();
    m_messages.append(message);
    if (onMessage)
        onMessage(message);
    const int quits = Device::Instance().record().quitRequests;
    if (!tapIfFree("Popup_UGUI_MessageBox/bt_Ok"))
        return false;
    if (Device::Instance().record().quitRequests > quits)
        launch(QStringList(m_arguments));
    return true;
}

bool Player::tapIfFree(const QString& name) {
    return m_app.canTap(name) && tap(name);
}

bool Player::tap(const QString& name) {
    m_sameTaps = name == std::exchange(m_lastTap, name) ? m_sameTaps + 1 : 0;
    // A tap that is still on offer may wait on something that is tried again; a learner gives it time.
    if (m_sameTaps > 0)
        wait(SecondTapAfter);
    if (!m_app.isShown(name))
        return false;
    if (m_sameTaps > MostSameTaps)
        m_app.fail("Waited in vain for a tap on " + name + " to lead somewhere");
    // A question asked again tells of a failure only right after its yes, with nothing else done in between.
    if (name != "Popup_UGUI_MessageBox/bt_Yes")
        m_lastQuestion.clear();
    m_app.tap(name);
    // What the tap opens has time to come in before the next move is chosen.
    wait(Settle);
    return true;
}
