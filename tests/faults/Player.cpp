#include "faults/Player.h"

#include "engine/Device.h"
#include "engine/speech/Microphone.h"
#include "lesson/engine/LearningManager.h"
#include "model/HomeState.h"
#include "support/Journey.h"
#include "support/JourneyAnswers.h"

namespace {

/// Game time without a move after which the game is at a dead end.
constexpr double Patience = 40;
constexpr double Pause = 0.1;
/// The same button tapped this often in a row leads nowhere.
constexpr int MostSameTaps = 12;
constexpr double SecondTapAfter = 1;

bool isUsableHome(const JourneyDriver& app) {
    return app.isShown("Building") && !app.isShown("Popup_Loading") && !app.isShown("Popup_UGUI_Spinner") &&
           !app.isShown("InputBlock");
}

} // namespace

void Player::launch(const QStringList& arguments) {
    m_arguments = arguments;
    m_app.launch(arguments);
    HomeFlags::Instance().s_FirstLoadBuildingScene = false;
}

void Player::playLessons(int count) {
    for (const int goal = m_results + count; m_results < goal;)
        playUntil(Goal::Result);
}

void Player::returnHome() {
    playUntil(Goal::Home);
}

void Player::playUntil(Goal goal) {
    const int resultsBefore = m_results;
    double idle = 0;
    while (goal == Goal::Result ? m_results == resultsBefore : !isUsableHome(m_app)) {
        if (move(goal)) {
            idle = 0;
            continue;
        }
        m_app.step(Pause);
        idle += Pause;
        if (idle > Patience)
            m_app.waitUntil([] { return false; }, goal == Goal::Result ? "a way to the result" : "a way home", 0);
    }
}

bool Player::move(Goal goal) {
    if (answerMessages())
        return true;
    try {
        // The celebrations of a level and a card tier come before the result's buttons.
        if (tapIfFree("Popup_UGUI_LevelUp/bt_Ok"))
            return true;
        if (m_app.canTap("Popup_UGUI_Reward")) {
            m_app.step(1);
            m_app.back();
            return true;
        }
        if (m_app.canTap("UIResult/bt_Continue")) {
            if (goal == Goal::Home)
                return tapIfFree("UIResult/bt_Stop");
            // The result has counted once its buttons show; the next lesson starts from them.
            ++m_results;
            m_app.tap("UIResult/bt_Continue");
            return true;
        }
        if (goal == Goal::Home)
            return LearningManager::Exists() && m_app.isShown("UIResult") && (m_app.back(), true);
        if (isQuestionReady()) {
            fillAnswer(m_app, true);
            m_app.tap("bt_Check");
            return true;
        }
        Microphone::Instance().useNone();
        return tapIfFree("UISpeaking/bt_Skip") || tapIfFree("Popup_UGUI_Preview/bt_Next") ||
               tapIfFree("Popup_UGUI_Preview/bt_Confirm") || tapIfFree("Popup_ReadyLearning1/bt_Start") ||
               (isUsableHome(m_app) && tapIfFree("Building/bt_Start"));
    } catch (const std::runtime_error&) {
        if (m_sameTaps > MostSameTaps)
            throw;
        // Something came in the way of the move, such as a box; the next move sees to it.
        return false;
    }
}

bool Player::answerMessages() {
    const bool hasToast = m_app.isShown("Popup_ToastMessage");
    if (!hasToast)
        m_lastToast.clear();
    if (hasToast) {
        const QString toast = m_app.textOf(m_app.find("Popup_ToastMessage"));
        if (toast != std::exchange(m_lastToast, toast)) {
            m_messages.append(toast);
            if (onMessage)
                onMessage(toast);
        }
    }
    if (!m_app.canTap("Popup_UGUI_MessageBox"))
        return false;
    const QString message = m_app.textOf(m_app.find("Popup_UGUI_MessageBox/tmp_Message"));
    m_messages.append(message);
    if (onMessage)
        onMessage(message);
    const int quits = Device::Instance().record().quitRequests;
    if (!tapIfFree("Popup_UGUI_MessageBox/bt_Ok") && !tapIfFree("Popup_UGUI_MessageBox/bt_Yes"))
        return false;
    if (Device::Instance().record().quitRequests > quits)
        launch(QStringList(m_arguments));
    return true;
}

bool Player::tapIfFree(const QString& name) {
    if (!m_app.canTap(name))
        return false;
    m_sameTaps = name == std::exchange(m_lastTap, name) ? m_sameTaps + 1 : 0;
    // A tap that is still on offer may wait on something that is tried again; a learner gives it time.
    if (m_sameTaps > 0)
        m_app.step(SecondTapAfter);
    if (!m_app.canTap(name))
        return false;
    if (m_sameTaps > MostSameTaps)
        m_app.waitUntil([] { return false; }, "a tap on " + name + " to lead somewhere", 0);
    m_app.tap(name);
    return true;
}
