/*
 * Runs home's bottom bar: its tabs, its badges and the buttons that lead to other features. A
 * tab's popup is not kept here but looked up through popupOf() whenever it is needed. OnToggle()
 * opens the popup and sets the tab, while followTabPopup() hears of popup changes, notes that the
 * popup has come, and goes back to Home once it has gone. The popup of the tab left behind is
 * closed later, by WaitForPoppup().
 */
#include "home/bars/BuildingBottomUIController.h"

#include "account/settings/Popup_UGUI_Settings.h"
#include "core/AppConfig.h"
#include "courses/Entries.h"
#include "home/BuildingManager.h"
#include "home/HomePorts.h"
#include "model/AccountEvents.h"
#include "model/MyAccount.h"
#include "model/TutorialController.h"
#include "operations/MailBox.h"
#include "operations/Ranking.h"
#include "protocol/Login.h"
#include "protocol/Ranking.h"
#include "protocol/StudyBuilding.h"
#include "services/web/WebPageManager.h"
#include "social/mail/MailPorts.h"
#include "ui/dialogs/Popup_UGUI_Spinner.h"
#include "ui/popup/AskedFrom.h"
#include "ui/popup/PopupBaseManager.h"

namespace {

using Tab = BuildingBottomUIController::Tab;

// Null for Home, and for a tab whose popup is not open; the methods below take null to mean that
// there is nothing to follow or close.
PopupBaseImpl* popupOf(Tab tab) {
    switch (tab) {
    case Tab::Course: return CourseEntry::get().catalogue();
    case Tab::Cards: return CollectionEntry::get().popup();
    case Tab::Friends: return SocialEntry::get().friendsPopup();
    case Tab::Group: return SocialEntry::get().groupPopup();
    case Tab::Home: break;
    }
    return nullptr;
}

/// False for a feature that is not there, which has then said so. `dropped` runs when a list comes only after the
/// learner has gone on, and opens nowhere.
bool openPopupOf(Tab tab, const Callback<>& dropped) {
    switch (tab) {
    case Tab::Course:
        if (AppConfig::Instance().CountryType == CountryType::Korea)
            CourseEntry::get().openCourseList();
        else
            CourseEntry::get().openCourses();
        // Opening a course list returns no result, so whether the feature is plugged in stands for
        // success.
        return CourseEntry::isPlugged();
    case Tab::Cards: CollectionEntry::get().open(); return CollectionEntry::isPlugged();
    case Tab::Friends: return SocialEntry::get().openFriends(dropped);
    case Tab::Group: return SocialEntry::get().openGroup(dropped);
    case Tab::Home: break;
    }
    return true;
}

} // namespace

BuildingBottomUIController::BuildingBottomUIController(BuildingManager& home) : QObject(&home), m_home(home) {
    connect(&PopupBaseManager::Instance(), &PopupBaseManager::popupsChanged, this,
            &BuildingBottomUIController::followTabPopup);
    connect(&AccountEvents::Instance(), &AccountEvents::contentsInfoChanged, this, [this] {
        SetStreetBadge();
        SetFriendsBadge();
    });
}

void BuildingBottomUIController::Refresh() {
    SetStreetBadge();
    // The same sum as showMailCount() in SocialDoors.cpp makes; the two must agree, or the badge
    // would change with whichever ran last.
    if (m_home.Info)
        SetMailBadge(*m_home.Info->mailCount + (m_home.Info->existNewNotice ? 1 : 0));
    SetQuestBadge();
    SetFriendsBadge();
}

void BuildingBottomUIController::SetStreetBadge() {
    const auto contents = MyAccount::ContentsInfo();
    // Without contents info the badge goes to 0, whereas the quest badge keeps its number until
    // the quests are set up.
    m_courseBadge.Init(contents ? std::max<int>(*contents->enableRoomCount, 0) : 0);
}

void BuildingBottomUIController::SetMailBadge(int count) {
    m_mailBadge.Init(std::max(count, 0));
    SetFloatingBadge();
}

void BuildingBottomUIController::SetQuestBadge() {
    if (const std::optional<int> rewards = QuestEntry::get().totalRewardCount()) {
        m_questBadge.Init(std::max(*rewards, 0));
        SetFloatingBadge();
    }
}

void BuildingBottomUIController::SetFriendsBadge() {
    const auto contents = MyAccount::ContentsInfo();
    m_friendsBadge.Init(contents ? std::max<int>(*contents->friendRequestCount, 0) : 0);
}

void BuildingBottomUIController::SetFloatingBadge() {
    // Passes on whether there is anything to show, not the sum. Both counts are held at 0 or
    // above, so neither can cancel the other.
    m_floatingBadge.Init(m_mailBadge.Count + m_questBadge.Count > 0);
}

void BuildingBottomUIController::SetRaycasts(bool value) {
    m_areTabsEnabled = value;
    emit changed();
}

bool BuildingBottomUIController::IsHome(const PopupBaseImpl* popup) const {
    // The chosen tab's own popup counts as home too. The null test matters: a tab whose popup has
    // not come would otherwise match a null popup.
    return m_tab == Tab::Home || (popup && popup == popupOf(m_tab));
}

void BuildingBottomUIController::OnToggle(Tab tab) {
    // A list that opens nowhere leaves its tab as its close would, unless a tab has been tapped since: a later tap on
    // this one asks for a list of its own, which may still come.
    const Callback<> dropped{this, [this, tab, toggle = ++m_toggles] {
                                 // Two taps on Friends may make toggles 5 and 6. If the list of 5
                                 // is dropped, m_toggles is already 6, and the tab stays for the
                                 // list of 6.
                                 if (m_tab == tab && !popupOf(tab) && toggle == m_toggles)
                                     setTab(Tab::Home);
                             }};
    // A popup that is already open is not asked for again, and a refusal leaves the present tab as
    // it is.
    if (isFirstRun() || (!popupOf(tab) && !openPopupOf(tab, dropped)))
        return;
    const Tab previous = m_tab;
    setTab(tab);
    if (previous != tab)
        WaitForPoppup(previous);
}

void BuildingBottomUIController::setTab(Tab tab) {
    m_tab = tab;
    // Cleared for the new tab before followTabPopup() looks. Left true from the former tab, it
    // would make a popup still on its way look closed and send the learner back to Home.
    m_hasTabPopupOpened = false;
    emit changed();
    if (tab == Tab::Home)
        m_home.dayAndNight()->SetBackground(true);
    else
        followTabPopup();
}

void BuildingBottomUIController::followTabPopup() {
    if (popupOf(m_tab)) {
        m_hasTabPopupOpened = true;
        m_home.dayAndNight()->SetBackground(false);
    } else if (m_hasTabPopupOpened) {
        // This does not loop: for Home, setTab() clears the flag and does not call back here.
        setTab(Tab::Home);
    }
}

Routine BuildingBottomUIController::WaitForPoppup(Tab previous) {
    // The old popup stays until another lies in front of it, so home does not show through between
    // two tabs. While a spinner exists, a different front popup does not count as that cover.
    const auto isOver = [this, previous] {
        const PopupBaseImpl* popup = popupOf(previous);
        const bool isCovered = !Popup_UGUI_Spinner::Exists() && PopupBaseManager::FrontPopup() != popup;
        return !popup || m_tab == Tab::Home || m_tab == previous || isCovered;
    };
    co_await until(isOver);
    // Looked up again, as the popup may have gone during the wait. Going from Friends to Group and
    // back to Friends ends the wait with m_tab equal to previous, and the popup stays open.
    if (PopupBaseImpl* popup = popupOf(previous); popup && m_tab != previous)
        popup->close();
}

void BuildingBottomUIController::OnClickMail() {
    // The captures are made as the request is sent, so openMailBox() gets the tally of the asking
    // and not that of the answer.
    Packet::MailBox::MailListReq(
        {this, [asked = AskedFrom(), tally = HomeMailBadges::get().tally()](const auto& mails) {
             if (!asked.isLeft())
                 SocialEntry::get().openMailBox(mails, tally);
         }});
}

void BuildingBottomUIController::OnClickRanking() {
    // The ranking keeps nothing of its answer but its popup, which opens nowhere once the learner has gone on.
    Packet::Ranking::RankingReq(RankingKind::LibraryFriendScore, RankingSpan::Overall, RankingRange::Top100,
                                {this, [asked = AskedFrom()](const auto& ranking) {
                                     if (!asked.isLeft())
                                         SocialEntry::get().openRanking(ranking);
                                 }});
}

void BuildingBottomUIController::OnClickBoard() {
    SocialEntry::get().openBoard();
}

void BuildingBottomUIController::OnClickQuest() {
    QuestEntry::get().openList();
}

void BuildingBottomUIController::OnClickShop() {
    // Without a tab named, the port opens the shop on Avatar.
    ItemShopEntry::get().open();
}

void BuildingBottomUIController::OnClickSettings() {
    Popup_UGUI_Settings::open();
}

void BuildingBottomUIController::OnClickFAQ() {
    WebPageManager::OpenFAQ(WebPageManager::FAQType::FAQ);
}

LabEventControl* BuildingBottomUIController::lab() const {
    return m_home.lab();
}
