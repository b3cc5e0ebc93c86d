/*
 * Runs one true-or-false quiz from its start to its result. Start builds the questions, then two
 * things go side by side: runClock counts the time down frame by frame, and each tap reaches
 * CheckCorrect, which grades it and schedules the next card and the next StartQuiz. IsStart,
 * IsPause, IsTimeOver and IsCompleted are shared by both and decide which calls still count. Time
 * running out and an exit from the pause box meet in GoToResult, which ends the run once; after a
 * delay the score is sent, and ShowResult books the outcome.
 */
#include "games/ox/OXQuizManager.h"

#include "core/Format.h"
#include "engine/GameClock.h"
#include "games/hub/UnitTryPrice.h"
#include "model/HomeState.h"
#include "model/MyAccount.h"
#include "model/UserCardProcessor.h"
#include "net/ClientLog.h"
#include "operations/Quiz.h"
#include "protocol/Quiz.h"
#include "services/analytics/AnalyticsManager.h"
#include "tables/Card.h"
#include "tables/CommonConfigTable.h"
#include "tables/StringTable.h"
#include "tables/UtilContents.h"
#include "ui/dialogs/Popup_UGUI_MessageBox.h"
#include "ui/popup/AndroidBackButton.h"
#include "ui/sound/SoundController.h"
#include "ui/sound/SoundManager.h"

namespace {

constexpr double Tick = 1;
// Has to stay below NextQuestion: the card is exchanged while the statement is hidden, and must be
// in place before StartQuiz shows the next one.
constexpr double CardChange = 0.3;
constexpr double NextQuestion = 1;
constexpr double TimeOutResult = 2;

} // namespace

OXQuizManager::OXQuizManager() {
    connectPause(this, &m_top, &OXQuizTopUI::pauseRequested);
    // IsStart stays true after an answer, so the clock runs on between questions. Taking touch
    // away is what keeps a second tap from being graded against the next question, until SetStart
    // gives it back.
    connect(&m_ui, &OXQuizUI::answered, this, [this](bool userAnswer) {
        CheckCorrect(userAnswer);
        setTouchable(false);
    });
    // GoToResult took touch away; the result's buttons need it again.
    connect(&m_result, &OXQuizResultUI::ready, this, [this] { setTouchable(true); });
}

OXQuizManager::~OXQuizManager() = default;

void OXQuizManager::Start() {
    const OXQuizInfo::Setup& setup = OXQuizInfo::Setup::Instance();
    m_info.Init();
    if (const auto ack = Packet::Quiz::quizInfoAck()) {
        m_info.TryCount = ack->tryCount;
        m_info.Passed = ack->passed;
    }
    IsTimeOver = false;
    SetStart(false);
    IsCompleted = false;
    m_IsOnlyVoca = UtilContents::IsOnlyVoca(MyAccount::CurrentContentsType());
    // The pause box finds the game through this entry, so it is set before anything below can open
    // that box.
    RunningUnitGame::set(this, this);

    const bool hasCards = !MyAccount::UserCardItemDictionary().value(MyAccount::CurrentContentsType()).isEmpty();
    if (hasCards)
        m_info.CreateQuestions(setup.CardList, m_IsOnlyVoca);
    if (m_info.Questions.isEmpty()) {
        // Nothing to ask: the screen says so and offers the way home.
        IsTestMode = true;
        // `setup` is the same object that the next statement writes to, so the try has to be let
        // go while OXUnitIndex still names its unit.
        letUnplayedTryGo(OpenUnitTry::Kind::TrueOrFalse, setup.OXUnitIndex);
        OXQuizInfo::Setup::Instance().OXUnitIndex = 1;
        clientLog("OXQuiz Error - CardList count is 0", ClientLogType::Log);
        AndroidBackButton::PushCloseInfo({this, &OXQuizManager::OnClickLeave});
        setTouchable(true);
        emit changed();
        return;
    }
    m_tick = SoundManager::Instance().PlaySFX("SE_Timelow", {.loop = true, .owner = this});
    SoundController::Instance().PlaySoundBGM(BGMType::InOXRoom);
    const auto ack = Packet::Quiz::quizInfoAck();
    // A limit of 0 or less counts as none given, like a missing ack, and the default is used.
    m_info.RemainTime = ack && *ack->quizLimitTime > 0 ? *ack->quizLimitTime : DefaultLimitTime;
    m_top.SetRemainTime(m_info.RemainTime);
    m_top.SetScore(0);
    // Kept before the first question, because keepScore has nothing to write to until a try is
    // held.
    keepTry(OpenUnitTry::Kind::TrueOrFalse, setup.OXUnitIndex);
    AndroidBackButton::PushCloseInfo(pauseAction());
    StartQuiz();
    runClock();
    // Comes last because pause() ignores a game that is not running: StartQuiz must have set
    // IsStart, and the back key's entry must be there for pause() to take away.
    pauseIfAway();
}

Callback<> OXQuizManager::pauseAction() {
    return {&m_top, &OXQuizTopUI::OnClickClose};
}

void OXQuizManager::setTouchable(bool isTouchable) {
    if (m_isTouchable == isTouchable)
        return;
    m_isTouchable = isTouchable;
    emit changed();
}

// Also fires from the timer that CheckCorrect sets, by which time the run may be over; the guard
// then keeps a finished game from starting again. Only the first question shows its card from
// here, as the later cards come from the earlier timer.
void OXQuizManager::StartQuiz() {
    if (IsTimeOver || IsCompleted)
        return;
    const OXQuizInfo::Question& question = m_info.CurrentQuestion();
    m_ui.SetAnswer(question.GenerateAnswers);
    m_ui.SetInterpretation(question.Card->sentenceInterpret);
    if (m_info.CurrentIndex == 0)
        showCard();
    SetStart(true);
}

void OXQuizManager::showCard() {
    const OXQuizInfo::CardPtr& card = m_info.CurrentQuestion().Card;
    m_ui.card()->Init(UserCardProcessor::GetBasicCardInfo(card->contentsType, card->cardIndex), card, true, false);
    m_ui.card()->ActiveSpeaker(false);
}

void OXQuizManager::CheckCorrect(bool userAnswer) {
    if (!IsStart || IsCompleted)
        return;
    const OXQuizInfo::Question& question = m_info.CurrentQuestion();
    const bool isRight = userAnswer == question.isTrue(m_IsOnlyVoca);
    if (isRight)
        m_ui.PlayCorrect();
    else
        m_ui.PlayIncorrect();
    m_ui.PlayScoreEffect(isRight ? question.TakeScore : question.ReduceScore);

    // Grading comes before the combo, the score display and keepScore, which all read what it
    // leaves in m_info.
    m_info.Grade(isRight);
    SoundManager::Instance().PlaySFX(isRight ? "SE_Correct" : "SE_Incorrect");
    if (isRight && m_info.ComboCount >= 2)
        m_ui.PlayComboEffect(m_info.ComboCount);
    m_top.SetScore(m_info.TakeScore);
    keepScore(m_info.TakeScore);

    m_ui.PlayHideUI();
    // Moves on before the timers are set, since showCard and StartQuiz read the current question
    // when they fire: the card changes after 0.3, and the statement and touch follow after 1.
    ++m_info.CurrentIndex;
    after(this, CardChange, [this] { showCard(); });
    after(this, NextQuestion, [this] { StartQuiz(); });
}

void OXQuizManager::SetStart(bool isStart) {
    IsStart = isStart;
    setTouchable(isStart);
    if (isStart)
        m_ui.PlayShowUI();
}

void OXQuizManager::SetPause(bool isPause) {
    IsPause = isPause;
    // The tick goes with the clock: it rests under the pause box, and a game left from there stays quiet.
    if (!m_tick)
        return;
    if (isPause)
        m_tick->Pause();
    else if (isRunning())
        m_tick->UnPause();
}

// Drops the part of a second already counted: with 20 left and 0.8 gone, 18 whole seconds remain.
// The time may fall below zero, as from 1 to -1; the display stops at 0, and the first unpaused
// Update ends the run.
void OXQuizManager::PausePenalty() {
    m_info.RemainTime -= c_PausePenalty;
    elapsedTime = 0;
    m_top.SetRemainTime(m_info.RemainTime);
}

Routine OXQuizManager::runClock() {
    double last = GameClock::now();
    while (!IsTimeOver && !IsCompleted) {
        co_await nextFrame();
        const double now = GameClock::now();
        Update(now - last);
        // Moves on even in frames that Update ignores; otherwise the whole length of a pause would
        // arrive as one frame on resuming.
        last = now;
    }
}

void OXQuizManager::Update(double frameTime) {
    if (!IsStart || IsPause || IsTimeOver)
        return;
    elapsedTime += frameTime;
    // A frame takes off one second at most, however long it was, because elapsedTime restarts from
    // 0 and carries nothing over.
    if (elapsedTime >= Tick) {
        --m_info.RemainTime;
        elapsedTime = 0;
        m_top.SetRemainTime(m_info.RemainTime);
    }
    // Checked in each running frame and not just after a tick, because PausePenalty can bring the
    // time below 1 by itself.
    if (m_info.RemainTime < 1)
        timeOut();
}

void OXQuizManager::timeOut() {
    // Set before the delay, so that during it a late answer is not graded and a pending StartQuiz
    // does nothing.
    IsTimeOver = true;
    IsStart = false;
    SoundManager::Instance().StopSFX();
    setTouchable(false);
    AndroidBackButton::RemoveAction(pauseAction());
    GoToResult(TimeOutResult);
}

// IsCompleted lets the first caller through and turns later ones away, so one run sends one
// result. Setting it also ends the loop in runClock.
void OXQuizManager::GoToResult(double delayTime) {
    if (IsCompleted)
        return;
    IsCompleted = true;
    setTouchable(false);
    AndroidBackButton::RemoveAction(pauseAction());
    m_ui.PlayTimeOver();
    showResult(delayTime);
}

Routine OXQuizManager::showResult(double delayTime) {
    co_await seconds(delayTime);
    SoundManager::Instance().StopSFX();
    if (IsTestMode) {
        ShowResult();
        co_return;
    }
    Packet::Quiz::QuizResultReq(OXQuizInfo::Setup::Instance().OXUnitIndex, m_info.TakeScore,
                                {this, &OXQuizManager::ShowResult}, {this, &OXQuizManager::onResultFailed});
}

void OXQuizManager::onResultFailed(const Callback<>& askAgain) {
    offerResultAgain(this, askAgain, {&m_result, &OXQuizResultUI::OnClickClose});
}

void OXQuizManager::ShowResult() {
    // The result has been taken by now, so the kept try goes; left on the device, it would be
    // handed in again at home.
    letTryGo();
    const auto& config = CommonConfigTable::OX();
    m_info.IsSuccess = m_info.TakeScore >= config.PassScore;
    // Compares the count before this run is added to it. With AutoPass at 3, a failed run that
    // began with TryCount 3 on an unpassed unit passes it; one that began with 2 or 4 does not.
    const bool isAutoPass = !m_info.IsSuccess && m_info.TryCount == config.AutoPass && !m_info.Passed;
    const bool isPassedNow = (m_info.IsSuccess && !m_info.Passed) || isAutoPass;
    if (isAutoPass) {
        auto* box = Popup_UGUI_MessageBox::Create();
        box->Init({}, format(StringTable::GetString("noti_21059"), config.AutoPass),
                  StringTable::GetString("noti_31059"), Popup_UGUI_MessageBox::Type::Confirm, false);
    }
    m_info.IncTryCount();
    // The ack is counted up as well as m_info, because Start reads the count from it.
    if (const auto ack = Packet::Quiz::quizInfoAck())
        ack->tryCount = *ack->tryCount + 1;
    // True just for the run that turns the unit from unpassed to passed, so repeating a passed
    // unit does not raise these flags again.
    if (isPassedNow) {
        BuildingInfo::Instance().CardRoom.QuizPass = true;
        BuildingInfo::Instance().CardRoom.NeedAction = true;
    }

    AnalyticsManager& analytics = AnalyticsManager::Instance();
    analytics.SetLogEventParameter("Quiz Type", "OX");
    // An automatic pass is still logged and shown as a fail, since IsSuccess goes by the score
    // alone.
    analytics.SetLogEventParameter("Result", m_info.IsSuccess ? "True" : "False");
    analytics.LogEvent("Quiz", true, false, true, true);

    // The price of another try is worked out after the count went up, so it includes the run that
    // has just ended.
    m_result.Init(
        m_info.IsSuccess, m_info.TakeScore,
        UnitTryPrice::of(OXQuizInfo::Setup::Instance().OXUnitIndex, m_info.TryCount, isPassedNow || m_info.Passed));
}

void OXQuizManager::OnClickLeave() {
    m_result.OnClickClose();
}
