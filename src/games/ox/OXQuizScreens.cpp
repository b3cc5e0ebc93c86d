/*
 * Holds what the quiz's screens show and turns taps into signals or actions. Setters store a value
 * and announce it for the QML bindings, while passing effects such as a ring, a combo or a score
 * go out as signals with nothing stored. The pause button and the O and X buttons just emit,
 * leaving the decision to whoever is connected. The result screen acts by itself: it pays for a
 * retry or loads the building, once Init has filled it and shown its buttons.
 */
#include "games/ox/OXQuizScreens.h"

#include "core/Format.h"
#include "engine/Routine.h"
#include "games/ox/OXQuizInfo.h"
#include "games/pause/UnitGame.h"
#include "model/MyAccount.h"
#include "navigation/LoadLevelController.h"
#include "operations/Quiz.h"
#include "shop/ShopExtensions.h"
#include "ui/popup/AndroidBackButton.h"
#include "ui/sound/SoundController.h"
#include "ui/sound/SoundManager.h"

// Stores the time as given, even below zero after a pause penalty; the remainTime getter stops it
// at 0. Each call at 9 or less punches again, not just the first.
void OXQuizTopUI::SetRemainTime(int remainTime) {
    m_remainTime = remainTime;
    emit timeChanged();
    if (timeTone() == Tone::Urgent)
        emit punched();
}

OXQuizTopUI::Tone OXQuizTopUI::timeTone() const {
    if (m_remainTime > WarningFrom)
        return Tone::Plain;
    return m_remainTime > UrgentFrom ? Tone::Warning : Tone::Urgent;
}

void OXQuizTopUI::SetScore(int score) {
    m_score = score;
    emit scoreChanged();
    // Fires on each call with a high score, not just on crossing the mark: 30 stays quiet, 31
    // sparkles, and so does a later drop from 45 to 40.
    if (scoreHigh())
        emit achieved();
}

QString OXQuizTopUI::scoreText() const {
    return format("{0:N0}", m_score);
}

void OXQuizTopUI::OnClickClose() {
    emit pauseRequested();
}

void OXQuizUI::SetAnswer(const QStringList& answers) {
    m_answers.clear();
    for (const QString& answer : answers)
        m_answers.append(answer.trimmed());
    emit changed();
}

void OXQuizUI::SetInterpretation(const QString& text) {
    m_interpretation = text;
    emit changed();
}

void OXQuizUI::PlayShowUI() {
    m_isQuestionShown = true;
    emit changed();
}

void OXQuizUI::PlayHideUI() {
    m_isQuestionShown = false;
    emit changed();
}

QString OXQuizUI::scoreEffectText(int score) {
    return score >= 1 ? "+" + QString::number(score) : QString::number(score);
}

void OXQuizUI::PlayScoreEffect(int score) {
    // The flag goes by the points and not by the verdict, so a score of 0 is sent as not right.
    emit scored(scoreEffectText(score), score >= 1);
}

void OXQuizUI::PlayComboEffect(int count) {
    SoundManager::Instance().PlaySFX("SE_11_ EmergingOption");
    emit combo(count);
}

void OXQuizUI::OnClickO() {
    emit answered(true);
    emit ring(true);
}

void OXQuizUI::OnClickX() {
    emit answered(false);
    emit ring(false);
}

void OXQuizResultUI::Init(bool isSuccess, int score, int retryGoldkey) {
    m_areButtonsShown = false;
    SetRetryGoldKey(retryGoldkey);
    SetScore(score);
    m_isSuccess = isSuccess;
    SoundController::Instance().BgmSoundFade(SoundController::FadeType::FadeOut);
    if (m_isSuccess)
        SoundController::Instance().PlaySoundResult();
    m_isShown = true; // the screen is made now, with all that it shows
    emit changed();

    // Waits until the screen exists. The back key's entry arrives together with the buttons, and
    // `ready` comes last because it makes the scene touchable again.
    after(this, 0, [this] {
        m_areButtonsShown = true;
        AndroidBackButton::PushCloseInfo(AndroidBackButton::Type::InOXRoomResult,
                                         {this, &OXQuizResultUI::OnClickClose});
        emit changed();
        emit ready();
    });
}

void OXQuizResultUI::SetRetryGoldKey(int goldkey) {
    m_RetryGoldkey = goldkey;
    emit changed();
}

void OXQuizResultUI::SetScore(int score) {
    m_score = score;
    emit changed();
}

// The lambda runs only after the new try has been booked; on a refusal the result stays as it is.
// The unit is captured by value, so the level loaded is the one that was paid for.
void OXQuizResultUI::OnClickRetry() {
    const int unit = OXQuizInfo::Setup::Instance().OXUnitIndex;
    UnitGame::retry(this, OpenUnitTry::Kind::TrueOrFalse, unit, m_RetryGoldkey, NotEnoughType::OXRetry, [this, unit] {
        m_isShown = false;
        emit changed();
        // The room's music, faded out for the result, starts again with the try, as from the ranking, and the pass's
        // jingle ends with the result.
        SoundController::Instance().StopSoundResult();
        SoundController::Instance().StopAllBGM();
        LoadLevelController::LoadLevelInOX(unit, OXQuizInfo::Setup::Instance().CardList);
    });
}

void OXQuizResultUI::OnClickClose() {
    SoundController::Instance().StopSoundResult();
    SoundController::Instance().PlaySoundBGM(BGMType::StudyBuilding);
    LoadLevelController::LoadLevelBuilding();
}
