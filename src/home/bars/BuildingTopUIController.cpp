/*
 * Fills home's top bar from the signed-in account and answers taps on its counters with toasts.
 * Start sets up the portrait and runs Refresh, which passes account values to the child controls
 * and then emits changed. Currency and level changes arrive through AccountEvents and go straight
 * out as changed, without a Refresh. The numbers are read from MyAccount on each call, so no copy
 * of them is kept here.
 */
#include "home/bars/BuildingTopUIController.h"

#include "account/settings/developer/Popup_Cheat.h"
#include "core/Format.h"
#include "home/HomePorts.h"
#include "model/AccountEvents.h"
#include "model/MyAccount.h"
#include "protocol/Login.h"
#include "tables/StringTable.h"
#include "tables/progress/CardTierTable.h"
#include "ui/dialogs/Popup_ToastMessage.h"

BuildingTopUIController::BuildingTopUIController(QObject* home) : QObject(home) {
    const AccountEvents* account = &AccountEvents::Instance();
    // Forwarding these two signals makes QML read level, gold keys and rubies again, since the
    // three properties share changed.
    connect(account, &AccountEvents::currenciesChanged, this, &BuildingTopUIController::changed);
    connect(account, &AccountEvents::levelChanged, this, &BuildingTopUIController::changed);
}

void BuildingTopUIController::Start() {
    if (!MyAccount::Member())
        return;
    Refresh();
    m_portrait.place = Portrait::Place::HomeTopBar;
    m_portrait.SetUserPortrait(MyAccount::Member());
    m_portrait.SetCanClick(true);
}

void BuildingTopUIController::Refresh() {
    // Without account data the bar keeps what it last showed: no control is touched and changed is
    // not emitted.
    const auto account = MyAccount::AccountData();
    if (!account)
        return;
    MyAccount::TurnStudyDay();
    m_dailyGoal.SetUI(float(MyAccount::DailyLearningTime()), float(*account->dailyLearningGoalTime),
                      MyAccount::HasFlag(UserInfoExFlag::CompletedDailyLearningReward));
    m_notices.Init();
    EventsEntry::get().initLoyaltyButton();
    m_vip.Init();
    m_payback.Init();
    m_tier.Init(*account->memberItem->tierIndex, false);
    emit changed();
}

void BuildingTopUIController::OnClickCheat() {
    if (Popup_Cheat::isAvailable())
        Popup_Cheat::open();
}

void BuildingTopUIController::OnClickTier() {
    const auto account = MyAccount::AccountData();
    const auto tier = CardTierTable::GetCardTier(account ? *account->memberItem->tierIndex : 0);
    if (!tier)
        return;
    // The next tier counts only if its index is higher, so a lookup that gave the same tier again
    // would be taken as the top.
    const auto next = CardTierTable::GetCardTier(tier->index + 1);
    // With a CardCount of 50 and 42 cards owned, missing is 8 and the first toast names it; from
    // 50 cards on it is zero or less and the second toast is shown.
    const int missing = tier->CardCount - int(MyAccount::UserCardItemList().size());
    const QString name = StringTable::GetString(tier->TitleString);
    if (next && next->index > tier->index && missing > 0)
        Popup_ToastMessage::show(format(StringTable::GetString("home_tier_info"), name, missing));
    else
        Popup_ToastMessage::show(format(StringTable::GetString("home_tier_top"), name));
}

void BuildingTopUIController::OnClickGoldKeys() {
    // Written as the purse writes it, with its thousands grouped.
    Popup_ToastMessage::show(format(StringTable::GetString("home_goldkey_info"), formatValue(goldKeys(), "N0")));
}

void BuildingTopUIController::OnClickRubies() {
    Popup_ToastMessage::show(format(StringTable::GetString("home_ruby_info"), formatValue(rubies(), "N0")));
}

int BuildingTopUIController::level() {
    return MyAccount::Level();
}

int BuildingTopUIController::goldKeys() {
    return MyAccount::GoldKey();
}

int BuildingTopUIController::rubies() {
    return MyAccount::Ruby();
}
