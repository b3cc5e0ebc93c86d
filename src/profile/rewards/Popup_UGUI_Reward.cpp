/*
 * Prepares a celebration's texts and figures, then runs its timed sounds and opens it to closing
 * by tap. The flag behind s_Payback lives outside the popup, so it lasts from one celebration to
 * the next until one of them announces the mission.
 */
#include "profile/rewards/Popup_UGUI_Reward.h"

#include "core/UtilApp.h"
#include "model/MyAccount.h"
#include "operations/Answering.h"
#include "protocol/Login.h"
#include "ui/popup/PopupCreator.h"
#include "ui/sound/SoundManager.h"

namespace {

constexpr double RevealTime = 2.5;
constexpr double TapCloseTime = 3;

struct PaybackMission : NonMonoSingletonBase<PaybackMission> {
    bool isUnannounced = false;
};

} // namespace

bool& Popup_UGUI_Reward::s_Payback() {
    return PaybackMission::Instance().isUnannounced;
}

Popup_UGUI_Reward* Popup_UGUI_Reward::Create() {
    return PopupCreator::CreatePopup<Popup_UGUI_Reward>();
}

void Popup_UGUI_Reward::Init(Type type) {
    m_type = type;
    m_firstLineKey.clear();
    m_isMissionLineShown = false;
    switch (type) {
    case Type::Daily:
        m_firstLineKey = "complete_daily_learning";
        // Reads and clears the flag together, so that the mission is announced once.
        m_isMissionLineShown = std::exchange(s_Payback(), false);
        m_goldKeys = Packet::Answering::todaysGoalKeys();
        // Without a positive key count from today's answers, the reward is worked out from the
        // account's daily goal time.
        if (const auto account = MyAccount::AccountData(); account && m_goldKeys <= 0)
            m_goldKeys = CalcUtil::GetDailyGoalLearningReward(account->dailyLearningGoalTime);
        break;
    case Type::CardTier: m_firstLineKey = "advancement_card_tier"; break;
    case Type::Payback:
        m_isMissionLineShown = true;
        s_Payback() = false;
        break;
    }
    // An earlier run is stopped first, so that two timelines do not overlap.
    m_play.stop();
    m_play = Play();
}

void Popup_UGUI_Reward::Init(int cardTier) {
    // The tier is filled before Play announces the start.
    m_tier.Init(cardTier, false);
    Init(Type::CardTier);
}

Routine Popup_UGUI_Reward::Play() {
    m_closesOnTap = false;
    emit closesOnTapChanged();
    emit started();
    SoundManager::Instance().PlaySFX("AccumulateEnergy", {.owner = this});
    co_await seconds(RevealTime);
    SoundManager::Instance().PlaySFX("winStars");
    // Waits the remaining 0.5 seconds, so tapping closes 3 seconds after the start.
    co_await seconds(TapCloseTime - RevealTime);
    m_closesOnTap = true;
    emit closesOnTapChanged();
}
