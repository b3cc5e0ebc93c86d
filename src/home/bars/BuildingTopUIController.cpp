#include "home/bars/BuildingTopUIController.h"

#include "account/settings/developer/Popup_Cheat.h"
#include "home/HomePorts.h"
#include "model/AccountEvents.h"
#include "model/MyAccount.h"
#include "protocol/Login.h"

BuildingTopUIController::BuildingTopUIController(QObject* home) : QObject(home) {
    const AccountEvents* account = &AccountEvents::Instance();
    connect(account, &AccountEvents::currenciesChanged, this, &BuildingTopUIController::changed);
    connect(account, &AccountEvents::levelChanged, this, &BuildingTopUIController::changed);
}

void BuildingTopUIController::Start() {
    if (!MyAccount::Member())
        return;
    Refresh();
    m_portrait.place = Portrait::Place::HomeTopBar;
    m_portrait.SetUserPortrait(MyAccount::Member());
    m_portrait.CanClick = true;
}

void BuildingTopUIController::Refresh() {
    const auto account = MyAccount::AccountData();
    if (!account)
        return;
    m_dailyGoal.SetUI(float(MyAccount::DailyLearningTime()), float(*account->dailyLearningGoalTime),
                      MyAccount::HasFlag(UserInfoExFlag::CompletedDailyLearningReward));
    m_notices.Init();
    EventsEntry::get().initLoyaltyButton();
    m_tier.Init(*account->memberItem->tierIndex, false);
    emit changed();
}

void BuildingTopUIController::OnClickCheat() {
    if (Popup_Cheat::isAvailable())
        Popup_Cheat::open();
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
