/*
 * Turns the server's result into a timed sequence on the result screen. Init stores the ack, books
 * the reward and fills the rows; a win reveals them one by one, a loss at once, and both then
 * start the experience gauge. When the gauge ends, FinalScore goes through an optional level-up
 * popup to afterLevelUp, which opens a chest if there is an item. Last comes CheckWinningStreak,
 * which may offer a revival for gold keys. The later steps read m_ResultInfo, so Init must run
 * first, and Hide ends whatever step is still waiting.
 */
#include "battle/BattleUIResult.h"

#include "battle/BattleGameManager.h"
#include "battle/BattleItems.h"
#include "battle/BattleManager.h"
#include "core/Format.h"
#include "model/Balances.h"
#include "model/MyAccount.h"
#include "operations/Battle.h"
#include "profile/Popup_UGUI_LevelUp.h"
#include "services/analytics/AnalyticsManager.h"
#include "shop/ShopExtensions.h"
#include "tables/StringTable.h"
#include "tables/battle/BattleWinningStreakTable.h"
#include "ui/dialogs/Popup_ToastMessage.h"
#include "ui/popup/AndroidBackButton.h"
#include "ui/popup/PopupCreator.h"
#include "ui/sound/SoundController.h"
#include "ui/sound/SoundManager.h"

namespace {

void play(const QString& clip, SoundOptions options = {}) {
    SoundManager::Instance().PlaySFX(clip, std::move(options));
}

} // namespace

QString BattleUIResult::record(int wins, int losses) {
    // A learner with no games has a rate of 0, not a division by zero.
    const int games = wins + losses;
    const double rate = games > 0 ? double(wins) / games * 100.0 : 0.0;
    return format("{0}W/{1}L ({2:N2}%)", wins, losses, rate);
}

void BattleUIResult::ItemGet(int itemIndex, int count) {
    if (itemIndex >= 1)
        MyAccount::AddPaid({.itemIndex = itemIndex, .itemCount = count});
}

void BattleUIResult::Init(const std::shared_ptr<ThPacket::Battle::BattleResultAck>& ack) {
    m_ResultInfo = ack;
    m_shown = true;
    m_chestShown = false;
    m_chestOpen = false;
    m_win = ack->winner;
    m_scoreShown = m_bonusShown = m_weeklyShown = m_recordShown = m_gaugeShown = m_expEvent = false;
    m_exitable = false;
    // The reward is booked before anything is animated, so leaving the screen early does not lose
    // it; OpenChest only displays it.
    if (ack->itemIndex >= 1)
        ItemGet(ack->itemIndex, ack->itemCount);
    const BattleInfo& battle = BattleManager::Instance().info();
    const bool isRandom = battle.isRandom();
    m_score = QString::number(ack->takeGradeScore);
    m_bonusScore = QString::number(ack->takeBonusScore);
    m_weeklyScore = QString::number(ack->weeklyBattleScore);
    m_battleRecord = isRandom ? record(ack->winCount, ack->loseCount) : QString();
    emit changed();

    if (m_win) {
        play("SE_5_ Celebreate");
        emit won();
        rollRows(isRandom);
    } else {
        emit lost();
        m_scoreShown = true;
        m_weeklyShown = true;
        m_bonusShown = isRandom;
        m_recordShown = isRandom;
        emit changed();
        startGauge();
    }

    // The event goes out as the result opens, so it does not depend on how or when the learner
    // leaves.
    auto& analytics = AnalyticsManager::Instance();
    analytics.SetLogEventParameter("Is Training", battle.isTraining);
    analytics.SetLogEventParameter("Opponent User", BattleGameManager::Instance().otherHud()->nickname());
    analytics.SetLogEventParameter("Is Win", m_win);
    analytics.SetLogEventParameter("Total Answering Time",
                                   BattleGameManager::Instance().info().MyInfo.TotalAnsweringTime);
    analytics.LogEvent("Battle", true, false, true, true);
}

// After a random win the score shows at 1.0 s, the bonus at 1.25, the weekly score at 1.5, the
// record at 1.75 and the gauge at 2.0. Otherwise the bonus and the record stay hidden, the weekly
// score shows at 1.25 and the gauge at 1.5.
Routine BattleUIResult::rollRows(bool isRandom) {
    co_await seconds(1.0);
    m_scoreShown = true;
    emit changed();
    co_await seconds(0.25);
    if (isRandom) {
        m_bonusShown = true;
        emit changed();
        co_await seconds(0.25);
        m_weeklyShown = true;
        emit changed();
        co_await seconds(0.25);
        m_recordShown = true;
        emit changed();
    } else {
        m_weeklyShown = true;
        emit changed();
    }
    co_await seconds(0.25);
    startGauge();
}

void BattleUIResult::startGauge() {
    m_gaugeShown = true;
    m_expEvent = m_ResultInfo->expDoubleEvent;
    emit changed();
    m_gauge.Init(MyAccount::Exp(), m_ResultInfo->takeUserExp);
    // The handler and the sound are in place before the slider starts, so that a slider which
    // finishes at once still reaches FinalScore and finds in m_counting the loop to stop.
    m_gauge.onFinishedSlider = {this, [this](UserExpGage*) { FinalScore(); }};
    m_counting = SoundManager::Instance().PlaySFX("SE_20_ ScoringCounting_LOOP", {.loop = true, .owner = this});
    m_gauge.StartSlider();
}

// Both FinalScore and Hide call this; the pointer is cleared, so a second call stops nothing.
void BattleUIResult::stopCounting() {
    if (m_counting)
        SoundManager::Instance().StopSFXObject(m_counting);
    m_counting = nullptr;
}

void BattleUIResult::FinalScore() {
    stopCounting();
    AndroidBackButton::PushCloseInfo({this, &BattleUIResult::OnClickExit});
    if (m_ResultInfo->levelUp) {
        if (auto* levelUp = PopupCreator::CreatePopup<Popup_UGUI_LevelUp>()) {
            // The celebration is closed by a tap, so the touches that the final blow held off come back for it.
            BattleGameManager::Instance().setTouchable(true);
            levelUp->OnDestroyCallback = {this, &BattleUIResult::afterLevelUp};
            return;
        }
    }
    afterLevelUp();
}

// Reached directly, or when the level-up popup is destroyed. With an item, touches stay off until
// the chest is open; without one, they come back here.
void BattleUIResult::afterLevelUp() {
    if (m_ResultInfo->itemIndex > 0) {
        // The chest opens untouched, as it does without a new level.
        BattleGameManager::Instance().setTouchable(false);
        OpenChest();
        return;
    }
    m_exitable = true;
    emit changed();
    BattleGameManager::Instance().setTouchable(true);
    CheckWinningStreak();
}

Routine BattleUIResult::OpenChest() {
    m_chestShown = true;
    m_chestOpen = false;
    m_chestIcon = itemIconOf(m_ResultInfo->itemIndex);
    m_chestAmount = format("<size=75%>x <size=100%>{0}", int(m_ResultInfo->itemCount));
    emit changed();
    emit chestDropped();
    play("ChestDrop", {.delay = 0.2});
    co_await seconds(2.0);
    play("winStars");
    m_chestOpen = true;
    m_exitable = true;
    emit changed();
    BattleGameManager::Instance().setTouchable(true);
    CheckWinningStreak();
}

// Only a lost random battle whose streak has a price in the table gets the offer. This runs again
// after the shop closes, so the prompt then shows the new count of keys.
void BattleUIResult::CheckWinningStreak() {
    const int streak = m_ResultInfo->winningStreak;
    const int need = BattleWinningStreakTable::GetRevivalNeedGoldKey(streak);
    if (m_ResultInfo->winner || need < 1 || !BattleManager::Instance().info().isRandom())
        return;
    auto* box = Popup_UGUI_MessageBox::Create();
    box->Init(StringTable::GetString("noti_13030"), format(StringTable::GetString("noti_27076"), streak, need),
              format(StringTable::GetString("noti_33030"), MyAccount::GoldKey()), Popup_UGUI_MessageBox::Type::Choice,
              false);
    box->OnYesCallBack = {this, [this, need] { revive(need); }};
}

void BattleUIResult::revive(int need) {
    if (!ShopExtensions::CanPurchaseByGoldkey(MyAccount::GoldKey(), need)) {
        offerGoldKeys();
        return;
    }
    const int streak = m_ResultInfo->winningStreak;
    // It goes with no busy sign, and the learner may have left the battles before the answer: the purse shows what was
    // paid all the same, and only the battles still open tell of it.
    Packet::Battle::BattleRevivalWinningStreakReq(Answer<ThPacket::Battle::BattleRevivalWinningStreakAck>::permanent(
        [result = QPointer(this), need, streak, learner = MyAccount::UserGUID()](const auto& ack) {
            // The learner is captured when the request is sent, so an answer that arrives after a
            // change of account does not write these keys into another purse.
            if (!MyAccount::Util::IsStillSignedIn(learner))
                return;
            MyAccount::SetGoldKey(ack->goldKey);
            if (!result)
                return;
            // Where the server's count of keys falls short it takes none, and the streak stays broken.
            if (ack->winningStreak != streak) {
                result->offerGoldKeys();
                return;
            }
            play(EffectSound::clipName(EffectSound::ActionType::ComboRevival));
            Popup_ToastMessage::show(format(StringTable::GetString("noti_27077"), need, streak));
        }));
}

// Used both when the known count of keys is too low and when the server does not restore the
// streak. Closing the shop leads back to CheckWinningStreak, so the learner can still revive after
// buying.
void BattleUIResult::offerGoldKeys() {
    auto* box = Popup_UGUI_MessageBox::Create();
    box->Init(StringTable::GetString("noti_23000"), {}, Popup_UGUI_MessageBox::Type::Choice);
    box->OnYesCallBack = {this, [this] {
                              if (PopupBaseImpl* shop = ShopExtensions::GetGoldKey(ShopType::Battle))
                                  shop->OnDestroyCallback = {this, &BattleUIResult::CheckWinningStreak};
                          }};
}

void BattleUIResult::Hide() {
    // The routines stop first, or rollRows or OpenChest could wake after the exit and start the
    // gauge, its sound or the streak offer over the lobby.
    stopRoutines(this);
    stopCounting();
    AndroidBackButton::RemoveAction(Callback<>{this, &BattleUIResult::OnClickExit});
    m_shown = false;
    m_chestShown = false;
    emit changed();
}

void BattleUIResult::OnClickExit() {
    // Nothing happens before the gauge shows. From then on an exit goes through even while the
    // gauge counts, which is why Hide has to end the sound and the steps still waiting.
    if (!m_exitable && !m_gaugeShown)
        return;
    Hide();
    Packet::Battle::BattleResultExitNtf();
    BattleManager::Instance().Init(false);
}
