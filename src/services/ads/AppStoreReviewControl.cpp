/*
 * Prompts for a store review at set levels and claims the reward on the next return to the game. A
 * flag set when the learner agrees links the two halves: without it, a return claims nothing. The
 * reward is credited in a free function once the server has answered.
 */
#include "services/ads/AppStoreReviewControl.h"

#include "core/AppConfig.h"
#include "core/Format.h"
#include "core/UtilString.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/UtilPlayerPrefs.h"
#include "model/Balances.h"
#include "model/MyAccount.h"
#include "protocol/Common.h"
#include "services/ServiceRequests.h"
#include "services/device/ReturnToGame.h"
#include "tables/CommonConfigTable.h"
#include "tables/ItemTable.h"
#include "tables/StringTable.h"
#include "ui/dialogs/Popup_UGUI_MessageBox.h"

namespace {

using Box = Popup_UGUI_MessageBox;

constexpr int PromptLevels[] = {5, 10, 15, 20, 40, 60, 80, 180};

/// Only the learner who wrote the review takes its reward: another may have signed in while the answer was on its way.
void takeReward(const QByteArray& learner, int goldKeys) {
    if (!MyAccount::Util::IsStillSignedIn(learner))
        return;
    // This flag ends the prompts, since Check() returns early on it. It is set even when goldKeys
    // is 0.
    MyAccount::SetUserInfoExFlag(UserInfoExFlag::ReviewEventReward, true);
    MyAccount::AddPaid({.itemIndex = ItemTable::GetGoldKeyItemIndex(), .itemCount = goldKeys});
    Box::Create()->Init(StringTable::GetString("congrat"), StringTable::GetString("store_review_reward"),
                        StringTable::GetString("attendancebonus_3"), Box::Type::Confirm, false);
}

} // namespace

AppStoreReviewControl::AppStoreReviewControl(QObject* parent) : QObject(parent) {
    onReturnToGame(this, {this, &AppStoreReviewControl::claimReward});
}

void AppStoreReviewControl::Check() {
    using UtilPlayerPrefs::Type;
    const int level = MyAccount::Level();
    // Three things stop the prompt: a reward already taken, a level not in the list, or a level
    // already prompted at. With 5 stored, level 10 prompts once, then stays quiet until 15.
    if (MyAccount::HasFlag(UserInfoExFlag::ReviewEventReward) || std::ranges::count(PromptLevels, level) == 0 ||
        level == UtilPlayerPrefs::GetIntWithAccount(Type::ReviewPopUpLevel))
        return;

    auto* box = Box::Create();
    box->Init(StringTable::GetString("noti_13002"),
              format(StringTable::GetString("event_review"), CommonConfigTable::BonusGoldKey().ReviewEvent), {},
              Box::Type::Choice, false);
    box->OnYesCallBack = {this, &AppStoreReviewControl::OpenReviewURL};
    // Stored when the box is shown, not when it is answered, so a learner who declines is next
    // asked at another listed level.
    UtilPlayerPrefs::SetIntWithAccount(Type::ReviewPopUpLevel, {}, level);
}

void AppStoreReviewControl::OpenReviewURL() {
    m_isReviewWriting = true;
    if (AppConfig::Instance().AndroidStoreType == AndroidStoreType::GooglePlay)
        Device::Instance().openUrl(UtilString::GetGooglePlayUrl());
}

void AppStoreReviewControl::claimReward() {
    // Clears the flag as it reads it, so one agreement leads to one claim however often the
    // learner returns. The answer's callback hangs on the engine and captures only the learner's
    // id, so it does not need this object to be alive.
    if (std::exchange(m_isReviewWriting, false))
        ServiceRequests::get().claimReviewReward(
            {&Engine::instance(), [learner = MyAccount::UserGUID()](int goldKeys) { takeReward(learner, goldKeys); }});
}
