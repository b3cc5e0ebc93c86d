#include "battle/BattleGameManager.h"

#include <algorithm>

#include "battle/BattleManager.h"
#include "battle/UIQuestionBattle.h"
#include "content/HTTPDownloader.h"
#include "core/UtilApp.h"
#include "engine/GameClock.h"
#include "engine/UtilAppEngine.h"
#include "lesson/questions/card/UIQuestion.h"
#include "lesson/questions/steps/Sentence.h"
#include "model/ItemUtil.h"
#include "model/LevelRewards.h"
#include "model/MyAccount.h"
#include "model/TutorialController.h"
#include "model/UserCardProcessor.h"
#include "net/ClientLog.h"
#include "operations/Battle.h"
#include "operations/Login.h"
#include "tables/Card.h"
#include "tables/CommonConfigTable.h"
#include "tables/StringTable.h"
#include "ui/dialogs/Popup_UGUI_MessageBox.h"
#include "ui/dialogs/Popup_UGUI_Spinner.h"
#include "ui/popup/AndroidBackButton.h"
#include "ui/sound/SoundController.h"
#include "ui/sound/SoundManager.h"

namespace {

using namespace ThPacket::Battle;
using Kind = BattleItemTable::Kind;

/// Each question offers three chunks to choose from.
constexpr int ChoiceCount = 3;
/// What the client log hears of a battle that came without cards.
QString noCardsLog() {
    return QStringLiteral("Network Error - 배틀 카드요청 문제가 있음 카드가 정보가 없음");
}

const CommonConfigTable::BattleSection& rules() {
    return CommonConfigTable::Battle();
}

void play(const QString& clip, SoundOptions options = {}) {
    SoundManager::Instance().PlaySFX(clip, std::move(options));
}

/// The first row of that kind's item index.
int itemOfKind(Kind kind) {
    const auto row = firstRow(BattleItemTable::GetItemList(), &BattleItemTable::Item::kind, kind);
    return row ? row->itemIndex : -1;
}

} // namespace

std::shared_ptr<Card> BattleGameInfo::CurrentCard() const {
    return Questions.isEmpty() ? nullptr : Questions.at(CurrentIndex % Questions.size());
}

int BattleGameInfo::CurrentTurn() const {
    if (Questions.isEmpty() || Places.size() != Questions.size())
        return CurrentIndex;
    const qsizetype round = CurrentIndex / Questions.size();
    return int(round * BattleCards + Places.at(CurrentIndex % Questions.size()));
}

void BattleGameInfo::SetQuestions(const QList<std::shared_ptr<Card>>& cards,
                                  const QList<BasicCardInfoPtr>& battleCards) {
    Questions = cards;
    Places.clear();
    BattleCards = battleCards.size();
    // The loaded cards keep the battle's order, so that each is found past the one before it.
    int place = 0;
    for (const auto& card : cards) {
        while (place < battleCards.size() &&
               (!battleCards.at(place) || battleCards.at(place)->cardIndex != card->cardIndex))
            ++place;
        if (place == battleCards.size()) {
            Places.clear();
            return;
        }
        Places.append(place++);
    }
}

// The questions.

BattleQuestions::BattleQuestions(BattleGameManager& game)
    : QuestionScreens(&game, new UIQuestionBattle), m_game(game) {}

QuestionSubject BattleQuestions::subject() const {
    const auto card = m_game.info().CurrentCard();
    return {.card = card,
            .cardInfo = card ? UserCardProcessor::GetBasicCardInfo(card->contentsType, card->cardIndex) : nullptr,
            .difficulty = AnsweringDifficulty::Normal,
            .sentenceLevel = AnswerLevel::Level1};
}

void BattleQuestions::onChoicesShown() {
    // A full hint shows itself again on each new set of choices, and a shake shakes them.
    auto* buffs = m_game.myHud()->buffs();
    if (buffs->IsExistBuff(Kind::HintAll))
        m_game.Hint();
    if (buffs->IsExistBuff(Kind::ScreenShake))
        m_game.ScreenShake(0);
}

void BattleQuestions::onStepFinished(LearningBase&) {
    m_game.CheckAnswer();
}

// The game.

BattleGameManager::BattleGameManager() {
    m_myHud.setOpponent(&m_otherHud);
    m_otherHud.setOpponent(&m_myHud);
    m_myHud.setRageCount(&m_info.MyInfo.AngryCount);
    m_myHud.buffs()->setHost(this);
    m_otherHud.buffs()->setHost(this);
    m_items.onUsed = [this](int itemIndex, const BattleItemUseAck& ack) { onItemUsed(itemIndex, ack); };
    m_questions.SetActive(false);
    for (BattleUIHUD* hud : {&m_myHud, &m_otherHud})
        connect(hud->buffs(), &BattleUIBuffInfoControl::changed, this, &BattleGameManager::counting);
    frames();
}

BattleGameManager::~BattleGameManager() = default;

void BattleGameManager::setTouchable(bool touchable) {
    if (touchable)
        m_touchBlock.reset();
    else if (!m_touchBlock)
        m_touchBlock.emplace();
}

Routine BattleGameManager::frames() {
    double last = GameClock::now();
    while (true) {
        if (!UpdateBattle && !m_myHud.buffs()->isRunning() && !m_otherHud.buffs()->isRunning()) {
            // Nothing counts time outside a battle and its buffs: the clock sleeps until one of them starts.
            co_await emitted(this, &BattleGameManager::counting);
            last = GameClock::now();
        }
        co_await nextFrame();
        const double now = GameClock::now();
        const double frameTime = now - last;
        last = now;
        m_myHud.buffs()->Step(frameTime);
        m_otherHud.buffs()->Step(frameTime);
        if (UpdateBattle && UtilApp::CanConnect()) {
            updateTime += frameTime;
            if (updateTime >= SyncInterval) {
                updateTime = 0;
                UpdateSyncPacket();
            }
        }
    }
}

void BattleGameManager::Stop() {
    UpdateBattle = false;
    m_wait.stop();
    stopRoutines(&m_result);
    setTouchable(true);
    AndroidBackButton::RemoveAction(Callback<>{this, &BattleGameManager::OnClickExit});
    m_shown = false;
    m_timeOver = false;
    if (std::exchange(m_waitingForCards, false))
        Popup_UGUI_Spinner::Delete();
    m_questions.SetActive(false);
    m_result.Hide();
    emit changed();
}

void BattleGameManager::StartBattle() {
    BattleManager::Instance().setPolls(false, false);
    ++m_battles;
    IsStart = false;
    IsEnd = false;
    m_info.Init();
    m_items.Init();
    delete m_sentence;
    m_sentence = new Sentence(m_questions);
    m_sentence->setParent(this);
    m_sentence->Setting(StudyStepType::Sentence, InputType::MultipleChoice, AnsweringType::Sentence, true, false,
                        nullptr, StepData{.exampleCount = ChoiceCount});
    m_myHud.setBarMax(rules().CompletePoint);
    m_otherHud.setBarMax(rules().CompletePoint);
    m_myHud.setGreetingEditable(false);
    m_myHud.buffs()->Clear();
    m_otherHud.buffs()->Clear();
    SetBlur(false);
    m_waitingForCards = true;
    emit changed();
    // The screen dims at once and stays so until the cards are in.
    Popup_UGUI_Spinner::Create(true, 0);
    Packet::Battle::BattleInfoReq({this, &BattleGameManager::OnResponseBattleInfo});
}

void BattleGameManager::OnResponseBattleInfo(const std::shared_ptr<BattleInfoAck>& ack) {
    if (!ack) {
        Packet::Battle::BattleInfoReq({this, &BattleGameManager::OnResponseBattleInfo});
        return;
    }
    if (ack->cardList->isEmpty()) {
        Popup_UGUI_Spinner::Delete();
        CallOff(noCardsLog(), "battle_no_cards");
        return;
    }
    HTTPDownloader& downloader = HTTPDownloader::Instance();
    downloader.RequestCards(*ack->cardList, {this, [this, ack](QList<std::shared_ptr<Card>> cards) {
                                                 Popup_UGUI_Spinner::Delete();
                                                 // A card without its sentence's pieces has nothing to answer: its
                                                 // place goes by, as that of one that did not come.
                                                 cards.removeIf([](const std::shared_ptr<Card>& card) {
                                                     return !card->hasSentenceChunks();
                                                 });
                                                 m_info.SetQuestions(cards, *ack->cardList);
                                                 if (cards.isEmpty()) {
                                                     CallOff(noCardsLog(), "battle_no_cards");
                                                     return;
                                                 }
                                                 m_waitingForCards = false;
                                                 emit changed();
                                                 UpdateBattle = true;
                                                 emit counting();
                                             }});
}

// A poll sent again may come back after the learner has begun another battle, with the answer the server kept for
// the battle it was sent in: it is no news of this one.
void BattleGameManager::UpdateSyncPacket() {
    Packet::Battle::BattleSyncUpdateReq({this, [this, battle = m_battles](const auto& ack) {
                                             if (ack && battle == m_battles)
                                                 SyncReqCallback(*ack);
                                         }});
}

void BattleGameManager::SyncReqCallback(const BattleSyncUpdateAck& ack) {
    if (IsEnd)
        return;
    // A battle that ends once begun, by its time or by the other side leaving it, ends alike: also one whose start
    // this game has not heard of yet. Only one that never began is called off.
    if (ack.drawGame && (IsStart || ack.bothReady)) {
        endWithoutResult();
        return;
    }
    if (!IsStart) {
        if (ack.drawGame)
            CallOff("Battle called off - the other side never came", "battle_called_off");
        else if (ack.bothReady)
            PlayStartDirection();
        return;
    }
    // The other side's total only rises, so an answer that brings less than the largest shown is older than one that
    // has come already.
    const bool isNewest = ack.otherTotalPoint >= m_info.OtherTotalTakePoint;
    if (ack.otherTakePoint != 0) {
        // Polls overlap, and one resent after a failure may be answered after later ones. The other side's total only
        // rises, so the larger one is the newer: an older answer's hit still lands, but its total and combo do not
        // take the bar back.
        if (isNewest) {
            m_otherHud.setCombo(QString::number(ack.otehrComboCount));
            m_info.OtherTotalTakePoint = ack.otherTotalPoint;
        }
        if (m_info.OtherTotalTakePoint >= rules().CompletePoint) {
            setTouchable(false);
            IsEnd = true;
            AndroidBackButton::RemoveAction(Callback<>{this, &BattleGameManager::OnClickExit});
            m_otherHud.FinalAttack({this, &BattleGameManager::End});
            return;
        }
        m_otherHud.Attack(ack.otherTakePoint);
        m_otherHud.setBar(m_info.OtherTotalTakePoint);
    }
    // Until rage mode empties it the gauge only fills, so an older answer's count would take it back: it is left as it
    // is, unless that answer is the one that fills it, which alone brings the start of a rage that the other side's
    // answers build up. Not once a newer poll has shown the gauge short of full again: that rage is over.
    const int fullRage = rules().AngryTotalPoint;
    const bool fills =
        ack.otherTotalAngryPoint == fullRage && (isNewest || ack.otherTotalPoint > m_info.OtherShortOfRageAt);
    if (ack.otherTotalAngryPoint < fullRage)
        m_info.OtherShortOfRageAt = std::max(m_info.OtherShortOfRageAt, int(ack.otherTotalPoint));
    if (!m_otherHud.IsAngry() && ack.otherTakeAngryPoint != 0 && (isNewest || fills)) {
        m_otherHud.setCombo("0");
        m_otherHud.SetOnAngry(ack.otherTotalAngryPoint);
        if (fills) {
            play("StartAngryMode");
            play("AngryModeEffect", {.delay = 0.5});
            m_otherHud.StartAngryGage();
        }
    }
    if (ack.dropItemIndex != 0)
        m_items.InsertItem(ack.dropItemIndex);
    if (ack.otherUseItemIndex != 0) {
        if (const auto row = BattleItemTable::GetItem(ack.otherUseItemIndex)) {
            if (row->type != BattleItemTable::Type::Debuff) {
                m_otherHud.buffs()->AttachBuff(row->itemIndex);
            } else {
                m_myHud.buffs()->AttachBuff(row->itemIndex);
                m_otherHud.Attack(0);
            }
        }
    }
}

void BattleGameManager::endWithoutResult() {
    // Before its opening the search still shows; the end shows over the ring, as in the battle.
    if (!IsStart) {
        BattleManager::Instance().hidePanels();
        BattleManager::Instance().arena()->CancelSearching();
    } else {
        BattleManager::Instance().arena()->StopOpening();
    }
    UpdateBattle = false;
    IsEnd = true;
    setTouchable(false);
    m_timeOver = true;
    AndroidBackButton::RemoveAction(Callback<>{this, &BattleGameManager::OnClickExit});
    emit changed();
    BattleManager::Instance().noteBattleLeft();
    returnAfterTimeOver();
}

void BattleGameManager::CallOff(const QString& log, const QString& message) {
    clientLog(log, ClientLogType::Log);
    UpdateBattle = false;
    IsEnd = true;
    m_waitingForCards = false;
    AndroidBackButton::RemoveAction(Callback<>{this, &BattleGameManager::OnClickExit});
    BattleManager::Instance().noteBattleLeft();
    BattleManager::Instance().Init(false);
    Popup_UGUI_MessageBox::Create()->Init(StringTable::GetString("tab_battle"), StringTable::GetString(message), {},
                                          Popup_UGUI_MessageBox::Type::Confirm, false);
}

Routine BattleGameManager::returnAfterTimeOver() {
    co_await seconds(TimeOverReturn);
    BattleManager::Instance().Init(false);
}

void BattleGameManager::PlayStartDirection() {
    IsStart = true;
    BattleManager& lobby = BattleManager::Instance();
    lobby.hidePanels();
    lobby.arena()->StartBattle({this, [this] {
                                    // A battle that ended in its opening is on its way back to the lobby.
                                    if (IsEnd)
                                        return;
                                    BattleManager& lobby = BattleManager::Instance();
                                    m_shown = true;
                                    emit changed();
                                    UtilApp::RestoreSleepTimeoutDelay();
                                    SoundController::Instance().PlaySoundBGM(BGMType::Battle);
                                    const BattleInfo& battle = lobby.info();
                                    if (battle.isTraining) {
                                        if (const auto robot = BattleTrainingRobotTable::GetRobot(battle.robotIndex))
                                            m_otherHud.Init(*robot, battle.other.greetingMessage);
                                        if (!isTutorial())
                                            AndroidBackButton::PushCloseInfo({this, &BattleGameManager::OnClickExit});
                                    } else {
                                        m_otherHud.Init(battle.other);
                                    }
                                    m_otherHud.setBarMax(rules().CompletePoint);
                                    m_questions.SetActive(true);
                                    Init();
                                    m_info.MyInfo.TotalAnsweringTime = GameClock::now();
                                }});
}

void BattleGameManager::Init() {
    if (m_myHud.buffs()->IsExistBuff(Kind::HintAll))
        m_myHud.buffs()->StopBuff(itemOfKind(Kind::HintAll));
    m_sentence->Init();
    if (m_myHud.buffs()->IsExistBuff(Kind::Blind_1) || m_myHud.buffs()->IsExistBuff(Kind::Blind_2))
        SetBlur(true);
    play("SE_11_ EmergingOption");
    setTouchable(true);
}

void BattleGameManager::CheckAnswer() {
    if (IsEnd)
        return;
    setTouchable(false);
    m_sentence->CheckCorrect(true);
    const auto card = m_info.CurrentCard();
    // The answer's verdict goes with its reply: the next question may have been answered by the time it comes.
    const bool isCorrect = m_sentence->IsCorrect();
    Packet::Battle::BattleAnsweringReq(card->cardIndex, AnswerLevel::Level1, m_sentence->UserAnswer(), {}, isCorrect,
                                       m_info.CurrentTurn(), {this, [this, isCorrect](const auto& ack) {
                                                                  if (ack)
                                                                      AnsweringReqCallback(*ack, isCorrect);
                                                              }});
    // The next question comes once the card has shown its grading, whether or not the server has answered.
    m_wait.stop();
    m_wait = WaitDirection();
}

void BattleGameManager::AnsweringReqCallback(const BattleAnsweringAck& ack, bool isCorrect) {
    if (IsEnd)
        return;
    BattleGameInfo::Me& me = m_info.MyInfo;
    me.TotalTakePoint = ack.totalPoint;
    const int total = rules().AngryTotalPoint;
    const int angry = ack.totalAngryPoint;
    if (!(me.AngryCount == total && angry >= me.AngryCount)) {
        if (angry >= total)
            m_myHud.StartAngryGage();
        else if (me.AngryCount < angry)
            m_myHud.IncreaseAngryGage();
        me.AngryCount = angry;
    }
    m_myHud.SetOnAngry(me.AngryCount);
    me.TotalTakePoint += ack.takePoint;
    if (me.TotalTakePoint < rules().CompletePoint) {
        SetScore(ack.takePoint, isCorrect);
        if (m_info.TakePoint > 0)
            m_myHud.Attack(m_info.TakePoint);
        m_myHud.setBar(me.TotalTakePoint);
        return;
    }
    // Should this poll take the answer of another that waits to go again, that one lands the news, and this one ends
    // the battle after it all the same.
    // The game is the same from one battle to the next: a poll that comes after another has begun ends nothing.
    const Callback<> finish{this, [this, battle = m_battles, taken = int(ack.takePoint), isCorrect] {
                                if (battle == m_battles)
                                    finalAttack(taken, isCorrect);
                            }};
    Packet::Battle::BattleSyncUpdateReq({this,
                                         [this, finish, battle = m_battles](const auto& sync) {
                                             if (sync && battle == m_battles)
                                                 SyncReqCallback(*sync);
                                             finish();
                                         }},
                                        finish);
}

void BattleGameManager::finalAttack(int taken, bool isCorrect) {
    if (IsEnd)
        return;
    SetScore(taken, isCorrect);
    IsEnd = true;
    setTouchable(false);
    AndroidBackButton::RemoveAction(Callback<>{this, &BattleGameManager::OnClickExit});
    m_myHud.FinalAttack({this, &BattleGameManager::End});
}

void BattleGameManager::SetScore(int booked, bool isCorrect) {
    BattleGameInfo::Me& me = m_info.MyInfo;
    // The points shown are those that the server booked: it gives none for an answer after the battle's end or one
    // that it marks wrong, nor the running rage's bonus once its own clock has ended that rage. An answer that booked
    // nothing ends the combo, as the server's own count does.
    m_info.TakePoint = isCorrect ? booked : 0;
    me.TotalComboCount = m_info.TakePoint > 0 ? me.TotalComboCount + 1 : 0;
    m_myHud.setCombo(QString::number(me.TotalComboCount));
    if (isCorrect) {
        emit answerMarked(true, m_info.TakePoint, me.TotalComboCount);
        play("SE_Correct");
    } else {
        emit answerMarked(false, 0, 0);
        play("SE_Incorrect");
    }
}

Routine BattleGameManager::WaitDirection() {
    co_await until([this] { return m_questions.card().IsCompletedPlayDirection; });
    showNextQuestion();
}

// A pass that the server grants once the learner has answered has nothing left to pass: the grading's end brings the
// next question, and a pass then would lay it over the grading.
void BattleGameManager::NextAnswer() {
    if (!m_wait.isRunning())
        showNextQuestion();
}

void BattleGameManager::showNextQuestion() {
    if (IsEnd || !IsStart)
        return;
    setTouchable(true);
    ++m_info.CurrentIndex;
    Init();
}

void BattleGameManager::End() {
    IsEnd = true;
    AndroidBackButton::RemoveAction(Callback<>{this, &BattleGameManager::OnClickExit});
    if (isTutorial()) {
        UpdateBattle = false;
        return;
    }
    Packet::Battle::BattleResultReq({this, &BattleGameManager::OnBattleResultReq},
                                    {this, &BattleGameManager::onResultFailed});
}

void BattleGameManager::onResultFailed(const Callback<>& askAgain) {
    // Stopped meanwhile, the lobby has come back already.
    if (!awaitsResult())
        return;
    // The box takes the touches that the final attack held off; the question beneath it is over.
    m_questions.SetActive(false);
    setTouchable(true);
    // Its back key and a tap beside it lead to the lobby as well. Taken away unanswered, it goes with the screen, as
    // when a lapsed session leads back to the start to sign in again: the notice that the battle is left goes out,
    // and no lobby is asked for on the way. A lapsed session refuses that notice, so the server may still think the
    // battle on; the next training leaves it all the same.
    Popup_UGUI_MessageBox::OfferToTryAgain(
        StringTable::GetString("tab_battle"), StringTable::GetString("battle_result_failed"),
        StringTable::GetString("battle_result_try_again"), StringTable::GetString("battle_result_to_lobby"),
        {this,
         [this, askAgain] {
             setTouchable(false);
             askAgain();
         }},
        {this, &BattleGameManager::leaveWithoutResult}, {this, [this] { noteLeftWithoutResult({}); }});
}

void BattleGameManager::leaveWithoutResult() {
    // The server counts the battle as it ended once it has taken the notice that it is left: its experience, and a
    // won battle's reward item. The account's figures are read again then, in the background, and the lobby's goods
    // show the item.
    BattleManager& lobby = BattleManager::Instance();
    const Callback<const Packet::Login::AccountGains&> refreshGoods{&lobby, &BattleManager::refreshGoods};
    if (noteLeftWithoutResult({&lobby, [refreshGoods] { Packet::Login::AccountGainsReq(refreshGoods); }}))
        lobby.Init(false);
}

bool BattleGameManager::noteLeftWithoutResult(const Callback<>& taken) {
    if (!awaitsResult())
        return false;
    UpdateBattle = false;
    BattleManager::Instance().noteBattleLeft(taken);
    return true;
}

void BattleGameManager::OnBattleResultReq(const std::shared_ptr<BattleResultAck>& ack) {
    if (!ack || !awaitsResult())
        return;
    m_info.MyInfo.TotalAnsweringTime = GameClock::now() - m_info.MyInfo.TotalAnsweringTime;
    UpdateBattle = false;
    if (ack->userExp > 0)
        MyAccount::takeEarnedExp(ack->userExp, ack->levelUp);
    m_questions.SetActive(false);
    m_result.Init(ack);
}

void BattleGameManager::OnClickExit() {
    // The back key has taken its entry off already; the close button leaves it, and a No gives it back once.
    AndroidBackButton::RemoveAction(Callback<>{this, &BattleGameManager::OnClickExit});
    auto* box = Popup_UGUI_MessageBox::Create();
    box->Init(StringTable::GetString("tab_battle"), StringTable::GetString(Popup_UGUI_MessageBox::QuitQuestion), {},
              Popup_UGUI_MessageBox::Type::Choice, false);
    box->OnYesCallBack = {this, [this] {
                              Packet::Battle::BattleTrainingExitNtf();
                              AndroidBackButton::RemoveAction(Callback<>{this, &BattleGameManager::OnClickExit});
                              BattleManager::Instance().Init(false);
                          }};
    box->OnNoCallBack = {this, [this] { AndroidBackButton::PushCloseInfo({this, &BattleGameManager::OnClickExit}); }};
}

void BattleGameManager::SetBlur(bool on) {
    m_blurred = on;
    emit changed();
}

void BattleGameManager::ScreenShake(double delay) {
    play("ShakeIt");
    emit shaken(delay);
}

void BattleGameManager::Hint() {
    if (m_sentence && IsStart && !IsEnd)
        m_sentence->Hint();
}

void BattleGameManager::onItemUsed(int itemIndex, const BattleItemUseAck& ack) {
    const auto row = battleRowOf(itemIndex);
    if (!row)
        return;
    using Result = ThPacket::PacketResult::BattleItemUse;
    if (!ack.isDropItem && (ack.result == Result::Success || ack.result == Result::Miss)) {
        MyAccount::ItemUtil::UseItem(itemIndex);
        BattleManager::Instance().lobbySlots()->Init();
    }
    // A miss spends the item for nothing, and an item that the server could not spend does nothing either.
    if (ack.result != Result::Success)
        return;
    if (row->type == BattleItemTable::Type::Buff) {
        m_myHud.buffs()->AttachBuff(itemIndex);
    } else {
        m_myHud.Attack(0);
        m_otherHud.buffs()->AttachBuff(itemIndex);
    }
}
