/*
 * Drives one run of the word-jump game from the first frame to the result screen. Init() fills
 * Info, the blocks and the UI, then starts runClock(), which calls Update() each frame until
 * IsGameOver. Key presses go through OnClickKey() into the target block, and a completed word
 * leads to Jump(), which moves CurrentBlockIndex on and refreshes keys, score and speed. Fever
 * swaps the key set and stops the main countdown. Both the clock and outside callers end the run
 * in GoToResult(), which lets only its first call through to the result request and ShowResult().
 */
#include "games/jump/VocaJumpManager.h"

#include "core/AppConfig.h"
#include "core/Format.h"
#include "core/ObjectList.h"
#include "core/Random.h"
#include "core/Resources.h"
#include "engine/GameClock.h"
#include "games/hub/UnitTryPrice.h"
#include "games/jump/VocaJumpKeys.h"
#include "model/HomeState.h"
#include "model/MyAccount.h"
#include "net/ClientLog.h"
#include "operations/Quiz.h"
#include "protocol/Quiz.h"
#include "services/analytics/AnalyticsManager.h"
#include "tables/Card.h"
#include "tables/CommonConfigTable.h"
#include "tables/StringTable.h"
#include "ui/dialogs/Popup_UGUI_MessageBox.h"
#include "ui/popup/AndroidBackButton.h"
#include "ui/sound/SoundController.h"
#include "ui/sound/SoundManager.h"

namespace {

// All of these times are in seconds. Tick is how much running time one count of RemainTime or
// FeverRemainTime takes.
constexpr double Tick = 1;
constexpr double StartDelay = 1;
constexpr double GameOverResult = 2;
constexpr double FeverKeyRest = 0.5;
constexpr int BandHeight = 30;
constexpr int BandCount = 4;
constexpr int JumpSounds = 4;
constexpr int AvatarScale = 70;

} // namespace

VocaJumpManager::VocaJumpManager() {
    // Behind the box the blocks stand too: a phone's first frame back would otherwise span the whole time away.
    connectPause(this, &m_ui, &VocaJumpUI::pauseRequested);
    // GoToResult() locks touch, and it stays locked until the result screen has its buttons up.
    connect(&m_result, &VocaJumpResultUI::ready, this, [this] { setTouchable(true); });
    connect(&m_blocks, &VocaJumpBlockGenerator::placed, this, &VocaJumpManager::blocksChanged);
}

VocaJumpManager::~VocaJumpManager() = default;

QVariantList VocaJumpManager::blocks() const {
    return ObjectList(m_blocks.blocks());
}

// Init() pushes this pair and the end of the game removes it, so both sides have to name the same
// object and method.
Callback<> VocaJumpManager::pauseAction() {
    return {&m_ui, &VocaJumpUI::OnClickClose};
}

void VocaJumpManager::setTouchable(bool isTouchable) {
    if (m_isTouchable == isTouchable)
        return;
    m_isTouchable = isTouchable;
    emit touchableChanged();
}

void VocaJumpManager::Init() {
    // Read once and kept for later runs. A file that can't be read leaves the string empty, so the
    // next Init() tries again.
    if (KoreanWords.isEmpty())
        KoreanWords = QString::fromUtf8(Resources::read("Scripts/KoreanWords.txt").value_or(QByteArray())).trimmed();
    RunningUnitGame::set(this, this);
    CurrentBlockIndex = -1;
    const auto ack = Packet::Quiz::quizInfoAck();
    if (ack) {
        Info.TryCount = ack->tryCount;
        Info.Passed = ack->passed;
    }
    // A missing answer or a limit of 0 or less falls back to DefaultLimitTime, since a run that
    // began below 1 would end in its first running Update().
    Info.RemainTime = ack && *ack->quizLimitTime > 0 ? *ack->quizLimitTime : DefaultLimitTime;
    m_ui.SetRemainTime(Info.RemainTime);
    Info.Init(MyAccount::CurrentContentsType());
    m_ui.SetFeverMax(Info.VocaInfo.FeverPoint, Info.VocaInfo.FeverDuration);
    m_ui.SetAltitude(0, CommonConfigTable::VocaTest().GoalScore);

    const QList<std::shared_ptr<Card>> words = GameInfo::playableOf(GameInfo::Setup::Instance().CardList);
    if (words.isEmpty()) {
        // Nothing to play: the screen says so and offers the way home.
        IsTestMode = true;
        letUnplayedTryGo(OpenUnitTry::Kind::WordJump, GameInfo::Setup::Instance().UnitIndex);
        clientLog("VocaJump Error - CardList count is 0", ClientLogType::Log);
        // No run was started here, so the back key leads straight out through the result screen's
        // close instead of to a pause.
        AndroidBackButton::PushCloseInfo({&m_result, &VocaJumpResultUI::OnClickClose});
        setTouchable(true);
        emit keysChanged();
        return;
    }
    m_blocks.Init(words);
    m_ui.SetBlank(Info.Blank());
    // Besides clearing the gauge this resets the blocks that aren't completed and lays out the
    // keys, so m_blocks.Init() has to come first.
    Fever(false);
    SetStart(true);
    m_character.followLearner();
    m_character.SetScaleAndDirection(AvatarScale, true);
    if (VocaJumpBlock* target = TargetBlock())
        target->SetArrow(true);
    SetKeyboards();
    SoundController::Instance().PlaySoundBGM(BGMType::InOXRoom);
    keepTry(OpenUnitTry::Kind::WordJump, GameInfo::Setup::Instance().UnitIndex);
    AndroidBackButton::PushCloseInfo(pauseAction());
    emit standingChanged();
    runClock();
    pauseIfAway();
}

// Starting takes effect only after StartDelay; until then IsStart is false, so nothing drifts and
// keys are ignored. Stopping takes effect at once.
void VocaJumpManager::SetStart(bool isStart) {
    if (!isStart) {
        IsStart = false;
        m_isStarting = false;
        setTouchable(false);
        return;
    }
    m_isStarting = true;
    after(this, StartDelay, [this] {
        // SetStart(false) during the delay clears m_isStarting, so the pending call finds false
        // here and doesn't start a game that was stopped meanwhile.
        if (!std::exchange(m_isStarting, false) || IsGameOver)
            return;
        IsStart = true;
        setTouchable(true);
    });
}

void VocaJumpManager::SetPause(bool isPause) {
    IsPause = isPause;
}

// Takes the penalty off the main clock, also during fever: 60 becomes 58. The result may fall
// below 1; the next running Update() then ends the game. Clearing m_ElapsedTime makes the count in
// progress begin again.
void VocaJumpManager::PausePenalty() {
    Info.RemainTime -= c_PausePenalty;
    m_ElapsedTime = 0;
    m_ui.SetRemainTime(Info.RemainTime);
}

Routine VocaJumpManager::runClock() {
    double last = GameClock::now();
    while (!IsGameOver) {
        co_await nextFrame();
        const double now = GameClock::now();
        Update(now - last);
        // Moves on even when Update() returned early for a pause, so the paused time isn't made up
        // in one large step afterwards.
        last = now;
    }
}

// Before the first jump there is no current block and the start platform counts. It begins at
// -1250, so 200 units of drift take it to the dead line at -1450; at a speed of 20 that is 10
// seconds.
double VocaJumpManager::avatarHeight() const {
    const VocaJumpBlock* current = CurrentBlock();
    return current ? current->y : m_platformY;
}

// Advances the drift first and the countdown second, then checks for the end, so the height tested
// is that of this frame. A frame takes off one count at most, and time beyond the full second is
// dropped.
void VocaJumpManager::Update(double frameTime) {
    if (!IsStart || IsPause || IsGameOver)
        return;
    m_blocks.Update(frameTime);
    m_platformY -= frameTime * Info.Speed;
    emit platformMoved();

    m_ElapsedTime += frameTime;
    // During fever only FeverRemainTime counts down and RemainTime stands still. The drift goes
    // on, so the avatar can still sink below the dead line.
    if (IsFever) {
        if (m_ElapsedTime >= Tick) {
            --Info.FeverRemainTime;
            m_ElapsedTime = 0;
            m_ui.SetFeverRemainTime(Info.FeverRemainTime);
        }
        if (Info.FeverRemainTime < 1)
            Fever(false);
        else if (Info.FeverRemainTime <= VocaJumpUI::feverCountDownTime && m_ui.feverCountDown)
            m_ui.FeverCountDown();
    } else if (m_ElapsedTime >= Tick) {
        --Info.RemainTime;
        m_ElapsedTime = 0;
        m_ui.SetRemainTime(Info.RemainTime);
    }
    if (Info.RemainTime < 1 || avatarHeight() < DeadLine)
        gameOver();
}

void VocaJumpManager::gameOver() {
    IsGameOver = true;
    SetStart(false);
    SoundManager::Instance().StopSFX();
    AndroidBackButton::RemoveAction(pauseAction());
    GoToResult(GameOverResult);
}

// Reached from gameOver() and from outside through UnitGame. The exchange lets one call through,
// so a run has one result request however many ways it ends. Setting IsGameOver also ends the loop
// of runClock() when the call didn't come from gameOver().
void VocaJumpManager::GoToResult(double delayTime) {
    if (std::exchange(m_isEnding, true))
        return;
    IsGameOver = true;
    setTouchable(false);
    AndroidBackButton::RemoveAction(pauseAction());
    showResult(delayTime);
}

Routine VocaJumpManager::showResult(double delayTime) {
    SoundManager::Instance().StopSFX();
    SoundController::Instance().StopAllBGM();
    co_await seconds(delayTime);
    // A test run sends nothing and shows its result directly; otherwise ShowResult() waits for the
    // request to succeed.
    if (IsTestMode) {
        ShowResult();
        co_return;
    }
    Packet::Quiz::QuizResultReq(GameInfo::Setup::Instance().UnitIndex, Info.Point, {this, &VocaJumpManager::ShowResult},
                                {this, &VocaJumpManager::onResultFailed});
}

void VocaJumpManager::onResultFailed(const Callback<>& askAgain) {
    offerResultAgain(this, askAgain, {&m_result, &VocaJumpResultUI::OnClickClose});
}

void VocaJumpManager::ShowResult() {
    letTryGo();
    const auto& config = CommonConfigTable::VocaTest();
    const bool isSuccess = Info.IsSuccess();
    // A failed run counts as passed when the try count equals AutoPass exactly. With AutoPass at
    // 3, a failed run that began with a TryCount of 3 passes, while one that began with 2 doesn't.
    const bool isAutoPass = !isSuccess && Info.TryCount == config.AutoPass && !Info.Passed;
    const bool isPassedNow = (isSuccess && !Info.Passed) || isAutoPass;
    if (isAutoPass) {
        auto* box = Popup_UGUI_MessageBox::Create();
        box->Init({}, format(StringTable::GetString("noti_21059"), config.AutoPass),
                  StringTable::GetString("noti_31059"), Popup_UGUI_MessageBox::Type::Confirm, false);
    }
    // Raises the count in the stored answer, which the next Init() reads. Info.TryCount isn't
    // raised with it, so the price of another try is asked for Info.TryCount + 1.
    if (const auto ack = Packet::Quiz::quizInfoAck())
        ack->tryCount = *ack->tryCount + 1;
    if (isPassedNow && !IsTestMode) {
        BuildingInfo::Instance().CardRoom.QuizPass = true;
        BuildingInfo::Instance().CardRoom.NeedAction = true;
    }
    m_character.Hide();
    m_result.Init(
        isSuccess, Info.Point, Info.CorrectAnswerCount,
        UnitTryPrice::of(GameInfo::Setup::Instance().UnitIndex, Info.TryCount + 1, isPassedNow || Info.Passed),
        IsTestMode);

    AnalyticsManager& analytics = AnalyticsManager::Instance();
    analytics.SetLogEventParameter("Quiz Type", "Jump");
    analytics.SetLogEventParameter("Result", isSuccess ? "True" : "False");
    analytics.LogEvent("Quiz", true, false, true, true);
}

// Moves the avatar onto the target, whose word OnClickKey() has just completed. With no target
// left it only resets the current block.
void VocaJumpManager::Jump() {
    VocaJumpBlock* target = TargetBlock();
    if (!target) {
        if (VocaJumpBlock* current = CurrentBlock())
            current->ResetWrong();
        return;
    }
    // Brings a high target down to pos before the avatar lands: a target at -500 moves the column
    // by 100. The distance depends on the target's height, so it is worked out before anything
    // moves.
    if (target->y > pos)
        m_blocks.MoveAllBlock(target->y - pos);
    // From here on TargetBlock() is the following block, which the key layout and the arrow below
    // rely on; the local target is now the one stood on.
    ++CurrentBlockIndex;
    m_character.PlayAnimation(MixAvatarController::AnimationType::Jump);
    m_character.SetDirection(Random::range(0, 2) == 1);
    SoundManager::Instance().PlaySFX("vocajump_jump_" + QString::number(Random::range(0, JumpSounds)));
    emit standingChanged();
    emit jumped();

    if (IsFever)
        SetFeverKeys();
    else
        SetKeyboards();
    ++Info.CorrectAnswerCount;
    const bool fillsGauge = Info.PlusAltitude(target->point, IsFever);
    keepScore(Info.Point);
    showAltitude();
    // Comes after the points were added with the old IsFever, so the word that fills the gauge is
    // itself scored as a normal one.
    if (fillsGauge)
        Fever(true);
    if (VocaJumpBlock* next = TargetBlock())
        next->SetArrow(true);
    CheckLevel();
    after(this, NextDelay, [this] { Next(); });
}

void VocaJumpManager::showAltitude() {
    m_ui.SetAltitude(Info.Point, CommonConfigTable::VocaTest().GoalScore);
    m_ui.SetFever(Info.FeverPoint);
}

// Picks the background from the altitude, with a new band every 30 points and a return to the
// first after four: 95 points give 95 / 30 = 3, and 130 give 4 % 4 = 0. An unchanged band is left
// alone, which spares the UI a signal.
void VocaJumpManager::Next() {
    const int band = (Info.Point / BandHeight) % BandCount;
    if (band != m_ui.property("band").toInt())
        m_ui.SetBackgroundColor(band);
}

// Info.Speed moves the start platform and the generator keeps its own speed, so both are updated
// together to keep platform and blocks drifting alike.
void VocaJumpManager::CheckLevel() {
    Info.SetSpeed();
    m_blocks.SetSpeed(Info.Speed);
    m_ui.SetBlank(Info.Blank());
}

void VocaJumpManager::Fever(bool on) {
    // The normal and the fever clock share this counter; without the reset the new one would
    // inherit part of a second from the other.
    m_ElapsedTime = 0;
    m_ui.Fever(on);
    IsFever = on;
    m_blocks.isFever = on;
    if (on) {
        // Blocks change mode before the keys are laid out, because the keys are made from the
        // letters the target is missing. The same order holds when fever ends.
        for (VocaJumpBlock* block : m_blocks.blocks())
            block->SetFeverMode();
        SetFeverKeys();
        Info.FeverRemainTime = Info.VocaInfo.FeverDuration;
        m_ui.SetFeverRemainTime(Info.FeverRemainTime);
        SoundController::Instance().PlaySoundBGM(BGMType::BattleLobby);
    } else {
        for (VocaJumpBlock* block : m_blocks.blocks()) {
            // Completed blocks, among them the one the avatar stands on, keep their filled word.
            if (!block->IsCompleted)
                block->Init();
        }
        Info.ResetFever();
        m_ui.SetFever(0);
        SetKeyboards();
        SoundController::Instance().PlaySoundBGM(BGMType::InOXRoom);
    }
    emit keysChanged();
}

void VocaJumpManager::SetKeyboards() {
    const VocaJumpBlock* target = TargetBlock();
    m_keys = target ? VocaJumpKeys::keyLabels(VocaJumpKeys::CreateWrong(target->missingLetters(), target->voca(),
                                                                        AppConfig::isKoreanEdition(), KoreanWords))
                    : QStringList();
    emit keysChanged();
}

void VocaJumpManager::SetFeverKeys() {
    const VocaJumpBlock* target = TargetBlock();
    m_feverKeys = target ? VocaJumpKeys::feverLabels(target->nextMissingLetter(), target->voca(),
                                                     target->card() ? target->card()->sentence : QString())
                         : QStringList();
    emit keysChanged();
}

// Takes the first character of the label. Any judgement other than Right leaves the avatar where
// it is, so a word with letters still missing waits for more presses.
void VocaJumpManager::OnClickKey(const QString& label) {
    VocaJumpBlock* target = TargetBlock();
    if (!target || label.isEmpty() || !IsStart || IsGameOver || IsPause)
        return;
    if (target->Insert(label.at(0)) == VocaJumpBlock::Judgement::Right) {
        target->Completed();
        Jump();
    }
}

void VocaJumpManager::OnClickRemove() {
    if (VocaJumpBlock* target = TargetBlock())
        target->Remove();
}

void VocaJumpManager::OnClickFeverKey(int key) {
    if (!m_canPressFever || key < 0 || key >= m_feverKeys.size())
        return;
    // Set before the letter is handled, so a second press within the rest is dropped. The rest
    // also begins when OnClickKey() ignores the press, for instance during a pause.
    m_canPressFever = false;
    after(this, FeverKeyRest, [this] { m_canPressFever = true; });
    OnClickKey(m_feverKeys.at(key));
}
