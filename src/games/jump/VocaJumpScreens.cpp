/*
 * Holds the state that the game's HUD and result screen show, and tells QML about it through
 * change signals. VocaJumpManager pushes values into the HUD, which computes little beyond limits
 * and flags. The result screen is filled once by Init() and then handles the choice between
 * another try and the way home.
 */
#include "games/jump/VocaJumpScreens.h"

#include "engine/Routine.h"
#include "games/jump/GameInfo.h"
#include "games/pause/UnitGame.h"
#include "model/MyAccount.h"
#include "navigation/LoadLevelController.h"
#include "operations/Quiz.h"
#include "shop/ShopExtensions.h"
#include "tables/CommonConfigTable.h"
#include "ui/popup/AndroidBackButton.h"
#include "ui/sound/SoundController.h"
#include "ui/sound/SoundManager.h"

void VocaJumpUI::SetRemainTime(int remainTime) {
    m_remainTime = remainTime;
    emit changed();
}

void VocaJumpUI::SetBlank(int blank) {
    m_blank = blank;
    emit changed();
}

void VocaJumpUI::SetFever(int fever) {
    // Capped at the maximum, so 12 of 10 shows as 10. SetFeverMax() has to run first, because the
    // maximum starts at 1.
    m_fever = std::min(fever, m_feverMax);
    emit changed();
}

void VocaJumpUI::SetFeverMax(int feverMax, int duration) {
    // At least 1, so that a gauge drawn as fever divided by maximum never divides by 0.
    m_feverMax = std::max(1, feverMax);
    m_feverDuration = duration;
    emit changed();
}

void VocaJumpUI::SetFeverRemainTime(int remainTime) {
    m_feverRemainTime = remainTime;
    emit changed();
}

// Arms the countdown when fever starts and hides it either way. Switching off also empties the
// gauge.
void VocaJumpUI::Fever(bool on) {
    m_isFeverShown = on;
    m_isCountdownShown = false;
    feverCountDown = on;
    if (!on)
        m_fever = 0;
    emit changed();
}

void VocaJumpUI::FeverCountDown() {
    feverCountDown = false;
    m_isCountdownShown = true;
    emit changed();
}

void VocaJumpUI::SetAltitude(int altitude, int goal) {
    m_altitude = altitude;
    m_isGoalReached = altitude >= goal;
    emit altitudeChanged();
}

void VocaJumpUI::SetBackgroundColor(int band) {
    m_band = band;
    emit changed();
}

void VocaJumpUI::OnClickClose() {
    emit pauseRequested();
}

void VocaJumpResultUI::Init(bool isSuccess, int score, int correctAnswerCount, int retryGoldkey, bool isTestMode) {
    m_areButtonsShown = false;
    m_isSuccess = isSuccess;
    m_score = score;
    m_goal = CommonConfigTable::VocaTest().GoalScore;
    m_correctAnswerCount = correctAnswerCount;
    m_RetryGoldkey = retryGoldkey;
    m_isTestMode = isTestMode;
    SoundController::Instance().BgmSoundFade(SoundController::FadeType::FadeOut);
    // The failure sound waits 1.2 seconds. Naming this object as owner lets OnClickClose() stop it
    // through StopSFXOn().
    SoundManager::Instance().PlaySFX(isSuccess ? "vocajump_result_pass" : "vocajump_result_fail",
                                     {.delay = isSuccess ? 0 : 1.2, .owner = this});
    m_isShown = true;
    emit changed();

    // The screen appears first without buttons. They follow in a separate call, together with the
    // back key's action and ready(), so the screen can't be left before it is shown.
    after(this, 0, [this] {
        m_areButtonsShown = true;
        AndroidBackButton::PushCloseInfo(AndroidBackButton::Type::InOXRoomResult,
                                         {this, &VocaJumpResultUI::OnClickClose});
        emit changed();
        emit ready();
    });
}

void VocaJumpResultUI::OnClickRetry() {
    const int unit = GameInfo::Setup::Instance().UnitIndex;
    // A test run reloads the game directly, without the price that UnitGame::retry() is given.
    if (m_isTestMode)
        return LoadLevelController::LoadLevelInVocaTest(unit);
    UnitGame::retry(this, OpenUnitTry::Kind::WordJump, unit, m_RetryGoldkey, NotEnoughType::VocaJumpRetry,
                    [this, unit] {
                        m_isShown = false;
                        emit changed();
                        LoadLevelController::LoadLevelInVocaTest(unit);
                    });
}

void VocaJumpResultUI::OnClickClose() {
    SoundManager::Instance().StopSFXOn(this);
    SoundController::Instance().PlaySoundBGM(BGMType::StudyBuilding);
    LoadLevelController::LoadLevelBuilding();
}
