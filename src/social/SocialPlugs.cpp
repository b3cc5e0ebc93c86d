/*
 * Answers the calls that other folders make through their interfaces, by opening the matching
 * friends, profile or board popup or by reading from those already open. The classes add no fields
 * of their own: what they report comes from the open popups and shared objects at the moment of
 * the call.
 */
#include "social/SocialPlugs.h"

#include "model/MyAccount.h"
#include "profile/report/Popup_UGUI_ReportCard.h"
#include "protocol/Ranking.h"
#include "social/board/Popup_UGUI_Board.h"
#include "social/chat/Popup_UGUI_Chatroom.h"
#include "social/friends/Popup_NewRank.h"
#include "social/friends/Popup_UGUI_InviteStudy.h"
#include "social/friends/Popup_UGUI_RecommendFriends.h"
#include "social/groups/Popup_UGUI_GroupInfo.h"
#include "social/info/Popup_UGUI_MyInfo.h"
#include "social/mail/Popup_UGUI_MailBox.h"
#include "social/rooms/Popup_FriendsSettings.h"
#include "social/rooms/Popup_UGUI_BuildingFriends.h"
#include "ui/popup/PopupBaseManager.h"
#include "ui/popup/PopupCreator.h"

using Tab = Popup_UGUI_MyInfo::TabType;

void UserInfoPopups::openUserInfo(const MemberItemPtr& member) {
    // The learner's own profile opens on its info tab, another's on the guestbook. A null member
    // is not compared and is passed on with the guestbook tab.
    Popup_UGUI_MyInfo::Create(member, member && MyAccount::Util::IsMe(member->userGUID) ? Tab::Info : Tab::Guestbook);
}

QList<QByteArray> UserInfoPopups::openUsers() const {
    QList<QByteArray> users;
    // One entry for each open profile popup, in the order in which they are listed.
    for (const Popup_UGUI_MyInfo* popup : Popup_UGUI_MyInfo::GetMyInfoPopup())
        users.append(popup->UserGUID());
    return users;
}

void UserInfoPopups::openGroupInfo(const QByteArray& groupGUID) {
    Popup_UGUI_GroupInfo::Create(groupGUID);
}

void ProfileLanding::openMyProfile(ProfileTab tab) {
    // The two enums are matched by hand; a tab other than guestbook or chat opens the info tab.
    const Tab opening = tab == ProfileTab::Guestbook ? Tab::Guestbook : tab == ProfileTab::Chat ? Tab::Chat : Tab::Info;
    Popup_UGUI_MyInfo::Create(MyAccount::UserGUID(), opening);
}

void ProfileLanding::openProfile(const QByteArray& userGUID) {
    // Opens on the guestbook for whichever GUID it is given, without the comparison that
    // openUserInfo makes.
    Popup_UGUI_MyInfo::Create(userGUID, Tab::Guestbook);
}

/// A report that a push message or a link brought.
void ProfileLanding::openReportCard(DatePeriodType type, const std::shared_ptr<ThPacket::Message>& report) {
    // Init runs only on a popup that was really made; a null result ends the call quietly.
    if (auto* popup = PopupCreator::CreatePopup<Popup_UGUI_ReportCard>(report))
        popup->Init(type, false, true, false);
}

void FriendRoomScreens::openStudySettings(ContentsType contentsType, bool isNewCard) {
    PopupCreator::CreatePopup<Popup_FriendsSettings>()->Init(contentsType, isNewCard);
}

/// A link brings the first page of the tab that it names; one to the study topic lets the board ask for its own.
void ProfileLanding::openBoard(int tab, const std::shared_ptr<ThPacket::Message>& posts) {
    // Posts given here travel with the popup as its resource, and its Init reads them as the first
    // page of the tab. Without them Create fetches a page first and makes the popup when it
    // arrives.
    if (posts)
        PopupCreator::CreatePopup<Popup_UGUI_Board>(posts)->Init(tab, false);
    else
        Popup_UGUI_Board::Create(tab);
}

void ProfileLanding::openMailBox(int tab) {
    Popup_UGUI_MailBox::Open(tab);
}

void FriendRoomScreens::openChat(const MemberItemPtr& member) {
    Popup_UGUI_Chatroom::Create(member);
}

QString FriendRoomScreens::invitationSource() const {
    // The order decides when both popups are open: the recommendation then counts as the source.
    // With neither open, the base class names it.
    if (Popup_UGUI_RecommendFriends::Exists())
        return "Recommend_Popup";
    if (Popup_UGUI_InviteStudy::Exists())
        return "InviteStudy_Popup";
    return SentCardScreens::invitationSource();
}

/// A friend asked to keep a room is no longer offered one on the manage tab.
void FriendRoomScreens::roomReserved(const QByteArray& userGUID) {
    // Does nothing unless the popup is open and its manage page has been initialised.
    if (Popup_UGUI_BuildingFriends* popup = Popup_UGUI_BuildingFriends::Instance();
        popup && popup->managePage()->IsInit)
        popup->managePage()->RemoveAddable(userGUID);
}

/// It waits for the popups queued before it, such as the level's.
void FriendResultDoors::queueNewRank(const std::shared_ptr<ThPacket::Ranking::ChangedRoomScoreRankingAck>& ranks) {
    // Without a friend who was overtaken there is nothing to show, and nothing is queued.
    if (!ranks || !ranks->otherMemberItem)
        return;
    // The callback may run much later, so it holds the ranks itself and is tied to the popup
    // manager instead of this object.
    PopupCreator::CreateSequencePopup<Popup_NewRank>(
        ranks, {&PopupBaseManager::Instance(), [ranks] { PopupCreator::CreatePopup<Popup_NewRank>(ranks)->Init(); }});
}

QList<ContentsType> FriendResultDoors::friendRoomCourses() const {
    return StudyFriendsSelection::Instance().selected();
}
