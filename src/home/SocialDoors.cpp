/*
 * Opens the social popups for home and keeps the mail badge's number right when claims and counts
 * are answered out of order. HomeMailCount's tally holds two counters, one for claims settled and
 * one for counts taken. A request carries the tally of its sending, and its answer is compared
 * with the present one. If the other counter has moved meanwhile, the number cannot be reckoned
 * here and home asks the server again.
 */
#include "home/SocialDoors.h"

#include "core/Rounding.h"
#include "home/BuildingManager.h"
#include "home/bars/BuildingBottomUIController.h"
#include "protocol/Ranking.h"
#include "protocol/StudyBuilding.h"
#include "social/board/Popup_UGUI_Board.h"
#include "social/chat/Popup_UGUI_Chatroom.h"
#include "social/friends/Popup_UGUI_Friends.h"
#include "social/friends/Popup_UGUI_Ranking.h"
#include "social/friends/Popup_UGUI_RecommendFriends.h"
#include "social/groups/Popup_UGUI_Group.h"
#include "social/mail/Popup_UGUI_FriendsNews.h"
#include "social/mail/Popup_UGUI_MailBox.h"
#include "social/rooms/Popup_UGUI_BuildingFriends.h"
#include "ui/popup/PopupCreator.h"

#include <algorithm>

bool SocialDoors::openFriends(const Callback<>& dropped) {
    Popup_UGUI_Friends::Create(dropped);
    return true;
}

PopupBaseImpl* SocialDoors::friendsPopup() const {
    return Popup_UGUI_Friends::Instance();
}

bool SocialDoors::openGroup(const Callback<>& dropped) {
    Popup_UGUI_Group::Create(dropped);
    return true;
}

PopupBaseImpl* SocialDoors::groupPopup() const {
    return Popup_UGUI_Group::Instance();
}

void SocialDoors::openStudyFriends(StudyFriendsTab tab, bool isLockState, const Callback<>& afterAnswer) {
    using Tab = Popup_UGUI_BuildingFriends::TabType;
    const Tab opening = tab == StudyFriendsTab::Study    ? Tab::Study
                        : tab == StudyFriendsTab::Manage ? Tab::Manage
                                                         : Tab::Invite;
    Popup_UGUI_BuildingFriends::Create(opening, isLockState, false, afterAnswer);
}

void SocialDoors::offerRecommendedFriends() {
    Popup_UGUI_RecommendFriends::Create();
}

void SocialDoors::showRecommendedFriends(const QList<MemberItemPtr>& members) {
    Popup_UGUI_RecommendFriends::Show(members);
}

void SocialDoors::openRanking(const std::shared_ptr<ThPacket::Ranking::RankingAck>& ranking) {
    // A null answer opens nothing.
    if (ranking)
        PopupCreator::CreatePopup<Popup_UGUI_Ranking>(ranking)->Init(0);
}

void SocialDoors::openChat(const MemberItemPtr& member) {
    Popup_UGUI_Chatroom::Create(member);
}

void SocialDoors::openBoard() {
    Popup_UGUI_Board::Create();
}

void SocialDoors::offerFriendNews() {
    Popup_UGUI_FriendsNews::OfferOnArrival();
}

void SocialDoors::openMailBox(const std::shared_ptr<ThPacket::MailBox::MailListAck>& mails, const MailTally& asked) {
    if (mails)
        Popup_UGUI_MailBox::Open(Popup_UGUI_MailBox::Mail, mails, asked);
}

namespace {

void showMailCount(BuildingManager& home) {
    // Unseen news adds one to the mails, however much there is: 3 mails and news show 4.
    if (home.Info && home.bottomBar())
        home.bottomBar()->SetMailBadge(*home.Info->mailCount + (home.Info->existNewNotice ? 1 : 0));
}

} // namespace

void HomeMailCount::mailTaken(const MailTally& sent) {
    // Raised before the check for home's info, so that a count asked for earlier is known to be
    // outdated even if no home is there now.
    ++m_tally.claimsSettled;
    if (!BuildingManager::CurrentInfo())
        return;
    BuildingManager& home = BuildingManager::Instance();
    // A count taken since the claim was sent may already leave this mail out, and subtracting one
    // would drop it twice. A claim sent at countsTaken 2 and answered at 3 therefore asks anew.
    if (sent.countsTaken != m_tally.countsTaken) {
        home.askForChanges();
        return;
    }
    home.Info->mailCount = qint16(std::max(0, *home.Info->mailCount - 1));
    showMailCount(home);
}

void HomeMailCount::recount() {
    if (BuildingManager::Exists())
        BuildingManager::Instance().askForChanges(); // its answer brings the mailbox's count
}

void HomeMailCount::mailCounted(int count, const MailTally& asked) {
    if (!BuildingManager::CurrentInfo())
        return;
    BuildingManager& home = BuildingManager::Instance();
    // With a claim settled since the asking, this count may still include the mail that was
    // claimed, so it is not stored.
    if (asked.claimsSettled != m_tally.claimsSettled) {
        home.askForChanges();
        return;
    }
    // Raised just for a count that is stored: claims still under way then see that the number they
    // would lower has been replaced.
    ++m_tally.countsTaken;
    home.Info->mailCount = clampedCount16(count);
    showMailCount(home);
}

void HomeMailCount::noticeSeen() {
    if (!BuildingManager::CurrentInfo())
        return;
    BuildingManager& home = BuildingManager::Instance();
    home.Info->existNewNotice = false;
    showMailCount(home);
}

bool HomeMailCount::hasNewNotice() const {
    const auto* info = BuildingManager::CurrentInfo();
    return info && info->existNewNotice;
}
