/*
 * Each way into a friend room asks the server for the room's current state before a lesson opens.
 * A row's own turn goes through study, which also takes a room that is no longer the learner's
 * turn off home; CreateReadyLearning does the same job without a row and for any course. Both pass
 * the answer to leftIfGone first and then to openIfReady, which either refuses or opens the
 * lesson. The Init methods choose which of the three variants the row shows.
 */
#include "home/feeds/FriendsFeed.h"

#include "core/Format.h"
#include "core/ObjectList.h"
#include "courses/Entries.h"
#include "home/BuildingManager.h"
#include "home/bars/BuildingBottomUIController.h"
#include "home/feeds/FeedHelpers.h"
#include "model/HomeState.h"
#include "model/MyAccount.h"
#include "net/ClientLog.h"
#include "operations/InRoom.h"
#include "operations/Room.h"
#include "protocol/InRoom.h"
#include "protocol/Log.h"
#include "protocol/Login.h"
#include "protocol/Room.h"
#include "tables/CommonConfigTable.h"
#include "tables/StringTable.h"
#include "ui/dialogs/Popup_ToastMessage.h"
#include "ui/dialogs/Popup_UGUI_Spinner.h"

namespace {

using RoomAnswer = std::shared_ptr<ThPacket::InRoom::FriendRoomInfoAck>;
// A turn taken from a row must belong to the current course; CreateReadyLearning accepts any
// course.
enum class CourseCheck { CurrentOnly, Any };

constexpr int AskingCardsNeeded = 3;

// Ends an attempt quietly: the reason goes to the log and the spinner goes away, but the learner
// gets no message from here.
void refuse(const QString& reason, ClientLogType type = ClientLogType::Error) {
    clientLog("Friend Room Error - " + reason, type);
    Popup_UGUI_Spinner::Delete();
}

void openLesson(const RoomInfoPtr& room, const RoomAnswer& ack) {
    // Recorded before the lesson opens, so that the lesson finds the right room there from its
    // start.
    BuildingInfo::Instance().LastEnterFriendRoomInfo = room;
    LessonEntry::get().openFriendRoom(room, ack);
}

using Opening = void (*)(const RoomInfoPtr&, const RoomAnswer&);

// Opens the room only if the answer exists, the state is Answering and at least three asking cards
// came. A null answer leads to the offer to quit, while every other failure is just refused. The
// checks run in this order because each relies on the one before: the state needs an answer, and
// the count needs a list that is set.
void openIfReady(const RoomInfoPtr& room, const RoomAnswer& ack, CourseCheck check, Opening open = openLesson) {
    if (!ack)
        return FeedHelpers::quitOverBrokenAnswer(
            "FriendRoomInfoReq Error - FriendRoomInfoAck 이 정상적이지 않음. In Building.");
    if (ack->myStudyState != StudyState::Answering)
        return refuse(format("MyStudyState is {0}", enumName(*ack->myStudyState)));
    if (!ack->askingCardItems.isSet())
        return refuse("AskingCardItems null");

    const auto& cards = *ack->askingCardItems;
    // The course is compared from two cards on, one fewer than a lesson needs. Two cards of
    // another course are thus refused as a course mismatch, with a warning, and two of the current
    // course go on to be refused for their number. The size test also keeps first() from being
    // called on an empty list.
    if (check == CourseCheck::CurrentOnly && cards.size() >= AskingCardsNeeded - 1) {
        const ContentsType course = cards.first()->cardInfo->contentsType;
        if (course != MyAccount::CurrentContentsType()) {
            return refuse(format("Contents Type 일치하지 않음. ack : {0} / cur : {1}", enumName(course),
                                 enumName(MyAccount::CurrentContentsType())),
                          ClientLogType::Warning);
        }
    }
    if (cards.size() < AskingCardsNeeded)
        return refuse(format("AskingCardItems.Count = {0}", cards.size()));
    open(room, ack);
}

/// The list of rooms comes first, and the room's lesson over it.
void openOverRoomList(const RoomInfoPtr& room, const RoomAnswer& ack) {
    // Without a page for the list there is nothing to put under the lesson, so the lesson opens
    // alone.
    if (!SocialEntry::get().hasStudyFriends())
        return openLesson(room, ack);
    SocialEntry::get().openStudyFriends(SocialEntry::StudyFriendsTab::Study, false,
                                        Callback<>::permanent([room, ack] { openLesson(room, ack); }));
}

/// Home stops listing and counting a room that the server no longer has.
void forgetRoom(const RoomInfoPtr& room) {
    // An answer may arrive when home does not exist. The room count drops only if home really
    // removed the room, so a second call for a room already removed does not subtract it again.
    if (!BuildingManager::Exists() || !BuildingManager::Instance().RemoveFriendFeed(room))
        return;
    MyAccount::ChangeEnabledRoomCount(-1);
    BuildingManager::Instance().bottomBar()->Refresh();
}

/// A room that the friend has closed since home last asked for the rooms leaves home, and the learner hears of it.
bool leftIfGone(const RoomInfoPtr& room, const RoomAnswer& ack) {
    // Only the state None counts as gone. A null answer returns false here and is left to
    // openIfReady to report.
    if (!ack || ack->myStudyState != StudyState::None)
        return false;
    forgetRoom(room);
    FriendsFeed::ShowRoomGone();
    return true;
}

} // namespace

FriendsFeed::FriendsFeed(QObject* building) : BaseFeed(RoomType::FriendRoom, building) {}

// The account's count takes in every room of the list, while the avatars leave out rooms of other
// courses and stop at three. Five rooms, one of them in another course, give a count of 5 and
// three avatars. The count is set before the bottom bar refreshes.
void FriendsFeed::InitStudy(const QList<RoomInfoPtr>& rooms) {
    show(Variant::Study);
    if (const auto contents = MyAccount::ContentsInfo())
        contents->enableRoomCount = qint16(rooms.size());
    BuildingManager::Instance().bottomBar()->Refresh();
    SetFriendsAvatars(rooms);
}

void FriendsFeed::InitWakeUp(int friendCount) {
    // Set before show, whose changed signal announces it along with the variant.
    m_NudgeCount = friendCount;
    show(Variant::WakeUp);
}

void FriendsFeed::InitManage() {
    show(Variant::Manage);
}

void FriendsFeed::show(Variant variant) {
    m_variant = variant;
    setActive(true);
    emit changed();
}

// Fills the avatars from the front, so that m_shownRooms and m_avatars match index by index and
// the first room is the one takeFirstTurn picks. Skipped rooms use up no avatar. Avatars past
// m_avatarCount keep what they held before, so the count has to be respected when drawing.
void FriendsFeed::SetFriendsAvatars(const QList<RoomInfoPtr>& friends) {
    m_shownRooms.clear();
    for (const RoomInfoPtr& room : friends) {
        if (m_shownRooms.size() == std::ssize(m_avatars))
            break;
        if (room->contentsType != MyAccount::CurrentContentsType() || !room->studyMember)
            continue;
        MixAvatarController& avatar = m_avatars.at(size_t(m_shownRooms.size()));
        avatar.SetAvatar(*room->studyMember.ptr());
        avatar.SetScaleAndDirection(AvatarScale, false);
        m_shownRooms.append(room);
    }
    m_avatarCount = int(m_shownRooms.size());
    emit changed();
}

void FriendsFeed::OnClickSendCard() {
    // Without the page to pick a friend on, the turn goes to the first who waits.
    if (!SocialEntry::get().hasStudyFriends()) {
        takeFirstTurn();
        return;
    }
    const auto open = [] { SocialEntry::get().openStudyFriends(SocialEntry::StudyFriendsTab::Study, false); };
    // The page opens from the callback of the move, not right after the click.
    BuildingManager::Instance().building()->Move(this, true, {this, open});
}

void FriendsFeed::OnClickInviteFriend() {
    const auto contents = MyAccount::ContentsInfo();
    SocialEntry::get().openStudyFriends(SocialEntry::StudyFriendsTab::Invite, contents && contents->contentsLock);
}

void FriendsFeed::OnClickWakeUp() {
    // Without an answer nothing changes, so the learner can try again. The balance is taken from
    // the answer as it stands, and the bonus is worked out only for the toast: 4 friends woken at
    // a Nudge of 5 would read 20.
    const auto takeAnswer = [this](const std::shared_ptr<ThPacket::Room::FriendRoomWakeupAck>& ack) {
        if (!ack)
            return;
        MyAccount::SetGoldKey(ack->goldKey);
        m_canWakeUp = false;
        emit changed();
        const int bonus = *ack->wakeupCount * CommonConfigTable::BonusGoldKey().Nudge;
        Popup_ToastMessage::show(format(StringTable::GetString("noti_24023"), bonus));
        DeleteAction();
    };
    Packet::Room::FriendRoomWakeUpRequest(false, MyAccount::CurrentContentsType(), {this, takeAnswer});
}

void FriendsFeed::takeFirstTurn() {
    // value(0) gives null for an empty list, so a row without avatars does nothing. The room is
    // captured now, so the turn goes to this friend even if the list is refilled during the walk.
    if (const RoomInfoPtr room = m_shownRooms.value(0))
        enter({this, [this, room] { study(room); }});
}

void FriendsFeed::OnClickTurn() {
    if (RoomInfo)
        enter({this, &FriendsFeed::OnStudy});
}

void FriendsFeed::OnStudy() {
    if (RoomInfo)
        study(RoomInfo);
}

// The request comes after the walk, so the answer tells how the room stands at that moment. The
// row itself is deleted only if it stands for this very room; a Study row that shows several
// friends stays when one of their rooms goes.
void FriendsFeed::study(const RoomInfoPtr& room) {
    const auto takeAnswer = [this, room](const RoomAnswer& ack) {
        if (leftIfGone(room, ack)) {
            if (room == RoomInfo)
                DeleteAction();
            return;
        }
        openIfReady(room, ack, CourseCheck::CurrentOnly);
        // A room still in the Answering state stays on home even if openIfReady refused it for its
        // cards or its course. A missing answer says nothing about the room, so nothing is removed
        // then either.
        if (!ack || ack->myStudyState == StudyState::Answering)
            return;
        // Not the learner's turn any more (played on another phone, say): home neither lists nor counts it.
        forgetRoom(room);
        if (room == RoomInfo)
            DeleteAction();
    };
    Packet::InRoom::FriendRoomInfoReq(room->roomGUID, {this, takeAnswer});
}

// Being static, it has no row to own the callback, so the callback is permanent and captures the
// room and the choice by value. It never deletes a row itself; forgetRoom takes care of home where
// home exists.
void FriendsFeed::CreateReadyLearning(const RoomInfoPtr& info, bool overRoomList) {
    if (!info)
        return;
    const auto takeAnswer = [info, overRoomList](const RoomAnswer& ack) {
        if (leftIfGone(info, ack))
            return;
        openIfReady(info, ack, CourseCheck::Any, overRoomList ? openOverRoomList : openLesson);
    };
    Packet::InRoom::FriendRoomInfoReq(info->roomGUID, Callback<RoomAnswer>::permanent(takeAnswer));
}

void FriendsFeed::ShowRoomGone() {
    Popup_ToastMessage::showString("friendroom_gone");
}

void FriendsFeed::OnClickChat() {
    if (RoomInfo)
        SocialEntry::get().openChat(RoomInfo->studyMember.ptr());
}

// Tells the server first and then removes the row. SyncDelete alone is for a removal the server
// need not be told of.
void FriendsFeed::Delete() {
    if (RoomInfo)
        Packet::Room::DeleteRoomNtf(RoomInfo->roomGUID);
    SyncDelete();
}

void FriendsFeed::SyncDelete() {
    if (!RoomInfo)
        return;
    // Takes the room off home's list before the row slides out. The account's room count is not
    // touched here, unlike in forgetRoom.
    BuildingManager::Instance().RemoveFriendFeed(RoomInfo);
    DeleteAction();
}

QVariantList FriendsFeed::avatars() {
    return ObjectList(m_avatars);
}
