/*
 * Opens the friend rooms popup and fills its invite, manage and study pages from server answers.
 * Create asks for the opening tab's data first and hands the answer on, so that tab needs no
 * second request; a page reached later through OnClickTab sends its own. Each page's LoadData
 * turns an answer into list cells, then sets IsInit so that later visits keep the page. The study
 * page filters its rooms by StudyFriendsSelection, which outlives the popup and is shared with the
 * course filter. Room counts pass from the manage page to the invite page through
 * friendCountChanged.
 */
#include "social/rooms/Popup_UGUI_BuildingFriends.h"

#include "collection/send/Popup_UGUI_SendCard.h"
#include "core/Format.h"
#include "courses/Entries.h"
#include "model/HomeState.h"
#include "model/MyAccount.h"
#include "model/TutorialController.h"
#include "operations/InRoom.h"
#include "operations/Log.h"
#include "operations/Room.h"
#include "operations/StudyMember.h"
#include "protocol/InRoom.h"
#include "protocol/Log.h"
#include "protocol/Login.h"
#include "protocol/Room.h"
#include "protocol/StudyMember.h"
#include "services/analytics/AnalyticsManager.h"
#include "shop/ShopExtensions.h"
#include "social/rooms/Popup_UGUI_StudyFriendsFilter.h"
#include "social/rooms/UtilPacket.h"
#include "tables/CommonConfigTable.h"
#include "tables/ContentsTable.h"
#include "tables/StringTable.h"
#include "tables/UtilContents.h"
#include "ui/dialogs/Popup_ToastMessage.h"
#include "ui/dialogs/Popup_UGUI_MessageBox.h"
#include "ui/popup/AskedFrom.h"
#include "ui/popup/PopupCreator.h"

namespace {

// The fewest asking cards with which enter() opens a friend's lesson: 3 open it, 2 end in a log
// entry.
constexpr int AskingCardsNeeded = 3;

// Without contents info the total is 0, so a count text then reads like "2/0" and OnClickOk
// refuses to invite anyone.
int totalRooms() {
    const auto contents = MyAccount::ContentsInfo();
    return contents ? *contents->totalFriendRoomCount : 0;
}

void logRoomError(const QString& reason, ThPacket::Log::ClientLogType type = ThPacket::Log::ClientLogType::Error) {
    Packet::Log::ClientLog("Friend Room Error - " + reason, {}, type);
}

// A negative price in the table counts as 0, so multiplying it by the number of rooms cannot give
// a negative total.
int directReturnPrice() {
    return std::max(0, CommonConfigTable::GetNeedGoldKey(GoldKeyUseType::FriendRoomDirectReturn));
}

/// The server found too few keys for a turn that the purse shown could pay: they went on another phone.
Callback<> tooFewKeys(const QObject* page) {
    return ShopExtensions::GoldKeysRefusal(page, NotEnoughType::FriendsRoomAutoTurn);
}

} // namespace

// A course already in the list keeps its state, whatever `selected` says. This is why loading the
// rooms again does not undo what the learner chose in the filter.
void StudyFriendsSelection::record(ContentsType course, bool selected) {
    if (std::ranges::none_of(m_courses, [course](const auto& entry) { return entry.first == course; }))
        m_courses.append({course, selected});
}

// Unlike record(), this overwrites the state of a known course; an unknown one is appended. Both
// keep one entry per course, which the comparison of sizes in CompletedSelect relies on.
void StudyFriendsSelection::set(ContentsType course, bool selected) {
    for (auto& entry : m_courses)
        if (entry.first == course) {
            entry.second = selected;
            return;
        }
    m_courses.append({course, selected});
}

// Courses come in the order in which they were first recorded, so the first one, which
// CompletedSelect names in the title, does not depend on the order of ticking.
QList<ContentsType> StudyFriendsSelection::selected() const {
    QList<ContentsType> courses;
    for (const auto& [course, isOn] : m_courses)
        if (isOn)
            courses.append(course);
    return courses;
}

QList<ContentsType> StudyFriendsSelection::recorded() const {
    QList<ContentsType> courses;
    for (const auto& entry : m_courses)
        courses.append(entry.first);
    return courses;
}

// The invite tab

void BuildingFriendsInvitePage::Init(bool isLockState, const std::shared_ptr<ThPacket::Message>& initial) {
    m_IsLockState = isLockState;
    // The cast gives null when no answer was handed over or when it is of another type; the page
    // then asks the server itself.
    if (const auto ack = ThPacket::messageCast<ThPacket::StudyMember::StudyFriendInviteInfoAck>(initial)) {
        LoadData(ack);
        return;
    }
    Packet::StudyMember::StudyFriendInviteInfoRequest({this, &BuildingFriendsInvitePage::LoadData});
}

void BuildingFriendsInvitePage::LoadData(const std::shared_ptr<ThPacket::StudyMember::StudyFriendInviteInfoAck>& ack) {
    // A null answer leaves IsInit false, so the next switch to this tab asks again.
    if (!ack)
        return;
    // Kept beyond the filling of the list: its room count is the base to which tick() and
    // OnClickOk add the ticked friends. It is set before any cell exists, so tick() can use it
    // without a null check.
    m_response = ack;
    SetFriendCount(ack->friendRoomCount);
    const UserList::Refill refill(m_list);
    const auto addSection = [this](DividerType type, const QList<MemberItemPtr>& members) {
        // An empty section gets no divider either, so no heading stands over nothing.
        if (members.isEmpty())
            return;
        m_list.addDivider(type);
        for (const MemberItemPtr& member : members) {
            UserListItem& cell = m_list.add();
            cell.InitBuildingFriendsInvite(member);
            // The callback belongs to the cell whose address it holds, so tick() can switch that
            // same cell back off when it goes over the ceiling.
            cell.onToggle = {this, [this, &cell](bool isOn) { tick(&cell, isOn); }};
        }
    };
    if (TutorialController::Instance().playFirstLearning) {
        // The first lesson's guide offers one recommended learner, with no divider.
        if (!ack->recommendMembers->isEmpty()) {
            UserListItem& cell = m_list.add();
            cell.InitBuildingFriendsInvite(ack->recommendMembers->first());
            cell.onToggle = {this, [this, &cell](bool isOn) { tick(&cell, isOn); }};
        }
    } else {
        addSection(DividerType::Recommend, ack->recommendMembers);
        addSection(DividerType::MyFriend, ack->myFriends);
    }
    IsInit = true;
    emit changed();
}

void BuildingFriendsInvitePage::SetFriendCount(int count) {
    m_countText = format("{0}/{1}", count, totalRooms());
    emit changed();
}

// Reads the ticks from the cells themselves instead of keeping a second list, so there is nothing
// to bring in line when a cell is switched from code. Dividers are rows too and have to be
// skipped.
QList<MemberItemPtr> BuildingFriendsInvitePage::ticked() const {
    QList<MemberItemPtr> members;
    for (int row = 0; row < m_list.size(); ++row)
        if (const UserListItem* cell = m_list.at(row); !cell->isDivider() && cell->property("toggled").toBool())
            members.append(cell->member());
    return members;
}

void BuildingFriendsInvitePage::tick(UserListItem* cell, bool isOn) {
    const int sum = int(ticked().size()) + m_response->friendRoomCount;
    // With 28 rooms, 2 ticks make 30 and pass, while 3 make 31 and the cell is switched back.
    // Switching a cell off is not refused, even above the ceiling.
    if (isOn && sum > TickCeiling) {
        cell->OnToggle(false);
        Popup_ToastMessage::show(format(StringTable::GetString("noti_31020"), totalRooms()));
        return;
    }
    SetFriendCount(sum);
}

// Clears the ticks and brings the count text back to the rooms alone. Before the first answer
// there is no count to show, hence the check of m_response.
void BuildingFriendsInvitePage::RefreshToggle() {
    for (int row = 0; row < m_list.size(); ++row)
        m_list.at(row)->SetToggle(false);
    if (m_response)
        SetFriendCount(m_response->friendRoomCount);
}

/// The toast and the course card's counter wait for the server's word on each room.
void BuildingFriendsInvitePage::OnClickOk() {
    const QList<MemberItemPtr> friends = ticked();
    if (friends.isEmpty() || !m_response)
        return;
    // Copied out because the answers below arrive later and must not reach back into the page.
    const int rooms = m_response->friendRoomCount;
    // The whole batch is refused before anything is sent: with 8 rooms, 3 ticks and a total of 10,
    // 11 is over and not even the first two are made. The ticks stay, so the learner can take some
    // off.
    if (rooms + friends.size() > totalRooms()) {
        Popup_UGUI_MessageBox::Create()->Init(StringTable::GetString("noti_21020"), {},
                                              Popup_UGUI_MessageBox::Type::Confirm);
        return;
    }
    // One counter shared by all the answers. It lives on the heap because they come in after this
    // method has returned.
    auto added = std::make_shared<int>(0);
    for (const MemberItemPtr& member : friends) {
        // One request goes out for each friend, and each answer stands alone. The callback
        // captures values and not the page, so it can still do its work after done() below has
        // closed the popup.
        UtilPacket::ProcessCreateRoomAck(member->userGUID, MyAccount::CurrentContentsType(),
                                         Callback<std::shared_ptr<ThPacket::Room::CreateRoomAck>>::permanent(
                                             [added, rooms, showsToast = ShowsToast](const auto& ack) {
                                                 // A refused room changes nothing and leaves the
                                                 // others be. With 4 rooms and three friends of whom
                                                 // one is refused, the home count goes to 5 and then
                                                 // to 6.
                                                 if (ack->result != ThPacket::PacketResult::CreateRoom::Success)
                                                     return;
                                                 // Tested before the counter goes up, so a batch
                                                 // gives one toast, at its first success, however
                                                 // many rooms follow.
                                                 if (*added == 0 && showsToast)
                                                     Popup_ToastMessage::show(StringTable::GetString("add_friendroom"));
                                                 *added += 1;
                                                 MyAccount::ChangeEnabledRoomCount(1);
                                                 HomeRooms::get().addFriendRoom(ack->roomInfo.ptr());
                                                 HomeRooms::get().setFriendRoomCount(rooms + *added);
                                             }));
    }
    // Closes the popup at once, without waiting for the answers; Init connects this signal to
    // close.
    emit done();
}

void BuildingFriendsInvitePage::SetFriendRoomCount(int count) {
    // Written into the stored answer, as a 16-bit number, because tick(), RefreshToggle and
    // OnClickOk all read the count from there. Setting the text alone would bring the old number
    // back at the next tick.
    if (m_response)
        m_response->friendRoomCount = qint16(count);
    SetFriendCount(count);
}

void BuildingFriendsInvitePage::OnClickLock() {
    auto* box = Popup_UGUI_MessageBox::Create();
    box->Init(format(StringTable::GetString("content_lock_off"),
                     UtilContents::GetContentsName(MyAccount::CurrentContentsType())),
              {}, Popup_UGUI_MessageBox::Type::Choice);
    // The page is unlocked and the home rooms are told only on a yes; any other answer leaves
    // m_IsLockState as it was.
    box->OnYesCallBack = {this, [this] {
                              m_IsLockState = false;
                              emit changed();
                              HomeRooms::get().unlockCourse();
                          }};
}

// The manage tab

void BuildingFriendsManagePage::Init(const std::shared_ptr<ThPacket::Message>& initial) {
    if (const auto ack = ThPacket::messageCast<ThPacket::StudyMember::StudyFriendManageInfoAck>(initial)) {
        LoadData(ack);
        return;
    }
    // Rows from an earlier visit must not stay on show while the new answer is on its way.
    m_list.clear();
    Packet::StudyMember::StudyFriendManageInfoReq({this, &BuildingFriendsManagePage::LoadData});
}

void BuildingFriendsManagePage::LoadData(const std::shared_ptr<ThPacket::StudyMember::StudyFriendManageInfoAck>& ack) {
    if (!ack)
        return;
    // Has to come before RefreshFriendCount, which shows this number and passes it on to the
    // invite page.
    FriendsCount = ack->friendRoomCount;
    RefreshFriendCount();
    const UserList::Refill refill(m_list);
    // The cell's set-up is passed in because the sections differ: the first three hold members,
    // while the study friends are items of another type with their own Init method.
    const auto addSection = [this](DividerType type, const auto& entries, const auto& init) {
        if (entries.isEmpty())
            return;
        m_list.addDivider(type);
        for (const auto& entry : entries)
            init(m_list.add(), entry);
    };
    addSection(DividerType::Reserve, *ack->reserveMembers,
               [](UserListItem& cell, const MemberItemPtr& member) { cell.InitReserve(member); });
    addSection(DividerType::Recommend, *ack->recommendMembers,
               [](UserListItem& cell, const MemberItemPtr& member) { cell.InitMoveHouse(member); });
    addSection(DividerType::MyFriend, *ack->myFriends,
               [](UserListItem& cell, const MemberItemPtr& member) { cell.InitMoveHouse(member); });
    addSection(DividerType::Study, *ack->studyFriends,
               [](UserListItem& cell, const ThPacket::StudyMember::StudyFriendItemPtr& item) {
                   cell.InitBuildingFriendRemove(*item);
               });
    IsInit = true;
    emit changed();
}

// Shows and announces FriendsCount as it stands. Whoever makes or removes a room has to change
// FriendsCount first and then call this.
void BuildingFriendsManagePage::RefreshFriendCount() {
    m_countText = format("{0}/{1}", FriendsCount, totalRooms());
    emit changed();
    emit friendCountChanged(FriendsCount);
}

void BuildingFriendsManagePage::RemoveAddable(const QByteArray& userGUID) {
    // Goes through the whole list, since the same friend may be offered under more than one
    // divider. Rows that are not addable stay, even those of the same member.
    m_list.removeWhere([&](const UserListItem& cell) {
        return cell.isAddable() && cell.member() && cell.member()->userGUID == userGUID;
    });
    RefreshFriendCount();
}

void BuildingFriendsManagePage::RemoveBlocked(const QString& nickname) {
    m_list.removeWhere([&](const UserListItem& cell) {
        return (cell.isAddable() || cell.isReserve()) && cell.member() && cell.member()->nickname == nickname;
    });
}

void BuildingFriendsManagePage::RemoveFriend(const QByteArray& userGUID) {
    // The first row after the section's divider. With the divider at row 5 and 3 friends under it,
    // rows 6, 7 and 8 are searched, so a row of the same member in another section is left alone.
    const int first = m_list.rowOf(DividerType::MyFriend) + 1;
    const int end = first + m_list.sectionSize(DividerType::MyFriend);
    for (int row = first; row < end; ++row)
        if (const UserListItem* cell = m_list.at(row); cell->member() && cell->member()->userGUID == userGUID) {
            m_list.remove(cell);
            // Leaves the loop at once: after the removal the rows have moved up and `end` no
            // longer fits the list.
            return;
        }
}

// The study tab

void BuildingFriendsStudyPage::Init(const std::shared_ptr<ThPacket::Message>& initial, bool selectNew) {
    if (const auto ack = ThPacket::messageCast<ThPacket::Room::FriendRoomListAck>(initial)) {
        LoadData(ack, selectNew);
        return;
    }
    m_list.clear();
    Packet::Room::FriendRoomListReq({this, [this, selectNew](const auto& ack) { LoadData(ack, selectNew); }});
}

void BuildingFriendsStudyPage::LoadData(const std::shared_ptr<ThPacket::Room::FriendRoomListAck>& ack, bool selectNew) {
    if (!ack)
        return;
    // Holds the rooms of all courses. Changing the filter works from this list and needs no new
    // request.
    m_OriginalDatas = ack->friendRoomList;
    StudyFriendsSelection& selection = StudyFriendsSelection::Instance();
    // Several rooms may share a course; record() ignores the repeats.
    for (const RoomInfoPtr& room : m_OriginalDatas)
        selection.record(room->contentsType, selectNew);
    // Puts the current course on even if the learner had switched it off or it has no room. With
    // rooms in two new courses, one of them current, the list opens with that one alone, whereas
    // with selectNew both are shown.
    if (!selectNew)
        selection.set(MyAccount::CurrentContentsType(), true);
    CompletedSelect();
    IsInit = true;
}

// Call this after each change to the selection: it rebuilds both the title and the list from it.
void BuildingFriendsStudyPage::CompletedSelect() {
    const QList<ContentsType> selected = StudyFriendsSelection::Instance().selected();
    QString name;
    // Tested first, so a single recorded course that is selected gets string 3049 and not its own
    // name. The comparison is with every course recorded in this run, including those that have no
    // room now.
    if (selected.size() == StudyFriendsSelection::Instance().recorded().size())
        name = StringTable::GetString(3049);
    else if (selected.size() == 1)
        name = UtilContents::GetContentsName(selected.first());
    else if (!selected.isEmpty())
        name = format(StringTable::GetString("and_others"), UtilContents::GetContentsName(selected.first()),
                      selected.size() - 1);
    m_courseName = format(StringTable::GetString("selected_course"), name);
    refill();
}

void BuildingFriendsStudyPage::OnClickSelectCourse() {
    if (m_OriginalDatas.isEmpty()) {
        Popup_ToastMessage::show(StringTable::GetString("empty_studyfriends"));
        return;
    }
    // Taken from all the rooms and not from those shown; otherwise a course once switched off
    // could not be chosen again. Each course is listed once, in the order of its first room.
    QList<ContentsType> courses;
    for (const RoomInfoPtr& room : m_OriginalDatas)
        if (!courses.contains(room->contentsType))
            courses.append(room->contentsType);
    PopupCreator::CreatePopup<Popup_UGUI_StudyFriendsFilter>()->Init(courses);
}

void BuildingFriendsStudyPage::refill() {
    const QList<ContentsType> selected = StudyFriendsSelection::Instance().selected();
    // m_datas must match the rows on show: roomCount() and completeAll take from it what is to be
    // paid for.
    m_datas.clear();
    {
        const UserList::Refill refill(m_list);
        for (const RoomInfoPtr& room : m_OriginalDatas) {
            if (!selected.contains(room->contentsType))
                continue;
            m_datas.append(room);
            UserListItem& cell = m_list.add();
            cell.InitFriendRoomInfo(*room);
            // Each callback holds its own copy of the room pointer, so the room stays valid even
            // if the lists drop it before the learner's tap has been dealt with.
            cell.onSendCard = {this, [this, room] { enter(room); }};
            cell.onDirectTurn = {this, [this, room] { directTurn(room); }};
        }
    }
    emit changed();
}

void BuildingFriendsStudyPage::enter(const RoomInfoPtr& room) {
    // The room's state is asked for again at the moment of entering, since the list may be out of
    // date. The checks on the answer run from no answer, through a room that is gone or in another
    // state, to the cards themselves.
    Packet::InRoom::FriendRoomInfoReq(
        room->roomGUID,
        {this, [this, room](const auto& ack) {
             if (!ack) {
                 Packet::Log::ClientLog("FriendRoomInfoReq Error - the room's answer is not sound. In "
                                        "Building.",
                                        {}, ThPacket::Log::ClientLogType::Warning);
                 Popup_UGUI_MessageBox::Create()->ErrorToQuit();
                 return;
             }
             // The friend has closed the room since the list was asked for.
             if (ack->myStudyState == StudyState::None) {
                 Popup_ToastMessage::showString("friendroom_gone");
                 MyAccount::ChangeEnabledRoomCount(-1);
                 removeRoom(room);
                 return;
             }
             if (ack->myStudyState != StudyState::Answering)
                 return logRoomError(format("MyStudyState is {0}", enumName(*ack->myStudyState)));
             if (!ack->askingCardItems.isSet())
                 return logRoomError("AskingCardItems null");
             const auto& cards = *ack->askingCardItems;
             if (cards.size() >= AskingCardsNeeded) {
                 // Set before the lesson opens, so that it already names this room when
                 // openFriendRoom runs.
                 BuildingInfo::Instance().LastEnterFriendRoomInfo = room;
                 LessonEntry::get().openFriendRoom(room, ack);
                 return;
             }
             // Starts as the room's own course, so that no cards, or a first card without info,
             // count as a match and are logged by their number. Two cards of the right course log
             // "AskingCardItems.Count = 2"; a first card of another course logs the mismatch as a
             // warning instead.
             ContentsType first = room->contentsType;
             if (!cards.isEmpty() && cards.first() && cards.first()->cardInfo)
                 first = cards.first()->cardInfo->contentsType;
             if (first != room->contentsType)
                 return logRoomError(format("Contents Type does not match. ack : {0} / cur : {1}",
                                            ContentsTable::GetContentsTypeString(first), enumName(*room->contentsType)),
                                     ThPacket::Log::ClientLogType::Warning);
             logRoomError(format("AskingCardItems.Count = {0}", cards.size()));
         }});
}

void BuildingFriendsStudyPage::directTurn(const RoomInfoPtr& room) {
    // Read once and handed through both boxes, so the price per room that the learner agreed to is
    // the one checked and multiplied later.
    const int price = directReturnPrice();
    AnalyticsManager::Instance().LogEvent("FriendRoom Direct Click", true, false, true, true);
    auto* box = Popup_UGUI_MessageBox::Create();
    box->Init(StringTable::GetString("room_name_friendroom"), StringTable::GetString("friendroomimmediatecompletion"),
              format(StringTable::GetString("use_goldkey"), price), Popup_UGUI_MessageBox::Type::Choice,
              StringTable::GetString("immediatecompletion"), StringTable::GetString("immediatecompletionall"), true);
    // Its second button buys the turns of every room, so no way out of the box may stand for it.
    box->exitsAnswerNeither();
    box->OnYesCallBack = {this, [this, room, price] { completeOne(room, price); }};
    box->OnNoCallBack = {this, [this, price] {
                             // The second button does not buy yet. It opens another box with the
                             // sum for all rooms shown: at a price of 2 and 5 rooms it names 10
                             // keys and 5 rooms.
                             const int total = price * roomCount();
                             auto* all = Popup_UGUI_MessageBox::Create();
                             all->Init(StringTable::GetString("room_name_friendroom"),
                                       StringTable::GetString("friendroomimmediatecompletionall"),
                                       format("{0} ({1})", format(StringTable::GetString("use_goldkey"), total),
                                              format(StringTable::GetString("room_count"), roomCount())),
                                       Popup_UGUI_MessageBox::Type::Choice, false);
                             all->OnYesCallBack = {this, [this, price] { completeAll(price); }};
                         }};
}

void BuildingFriendsStudyPage::completeOne(const RoomInfoPtr& room, int price) {
    // Checked against the purse known on this phone, which saves a request that cannot succeed.
    // The server may still find too few keys, and tooFewKeys answers that case.
    if (!ShopExtensions::CanPurchaseByGoldkey(MyAccount::GoldKey(), price)) {
        ShopExtensions::ShowNotEnoughPricePopup(PriceType::GoldKey, NotEnoughType::FriendsRoomAutoTurn);
        return;
    }
    Packet::Room::FriendRoomDirectReturnReq(
        room->roomGUID,
        {this,
         [this, room](const auto& ack) {
             if (!ack)
                 return;
             // The purse takes the server's balance and is not reckoned down here, so it is right
             // whether or not the turn was paid for.
             MyAccount::SetGoldKey(ack->goldKey);
             MyAccount::ChangeEnabledRoomCount(-1);
             // The room leaves the lists in both cases, turned or gone, which is why this comes
             // before the two are told apart.
             removeRoom(room);
             // The room went since the list was shown, as with the friend's account: no card is on its way, and
             // nothing was paid.
             if (ack->roomGone.isSet() && *ack->roomGone) {
                 Popup_ToastMessage::showString("friendroom_gone");
                 return;
             }
             AnalyticsManager::Instance().LogEvent("FriendRoom Direct Turn", true, false, true, true);
             Popup_ToastMessage::show(StringTable::GetString("sended_card_to_friend"));
         }},
        tooFewKeys(this));
}

/// Only the rooms of the courses shown are paid for and leave home.
void BuildingFriendsStudyPage::completeAll(int price) {
    const int total = price * roomCount();
    if (!ShopExtensions::CanPurchaseByGoldkey(MyAccount::GoldKey(), total)) {
        ShopExtensions::ShowNotEnoughPricePopup(PriceType::GoldKey, NotEnoughType::FriendsRoomAutoTurn);
        return;
    }
    // A copy of what is shown now. The answer is settled against the rooms that were sent, even if
    // the list is refilled in the meantime.
    const QList<RoomInfoPtr> rooms = m_datas;
    QList<QByteArray> guids;
    for (const RoomInfoPtr& room : rooms)
        guids.append(room->roomGUID);
    Packet::Room::FriendRoomAllDirectReturnReq(
        false, StudyFriendsSelection::Instance().selected(), guids,
        {this,
         [this, rooms](const auto& ack) {
             if (!ack)
                 return;
             // Only when every room shown went meanwhile and none was done is there no card on its way.
             const bool areGone = ack->completedCount.isSet() && *ack->completedCount == 0 && ack->goneCount.isSet() &&
                                  *ack->goneCount == rooms.size() && !rooms.isEmpty();
             MyAccount::SetGoldKey(ack->goldKey);
             MyAccount::ChangeEnabledRoomCount(-int(rooms.size()));
             for (const RoomInfoPtr& room : rooms)
                 HomeRooms::get().removeFriendRoom(room->roomGUID);
             if (areGone) {
                 Popup_ToastMessage::showString(rooms.size() == 1 ? "friendroom_gone" : "friendrooms_gone");
             } else {
                 auto& analytics = AnalyticsManager::Instance();
                 analytics.SetLogEventParameter("Room Count", int(rooms.size()));
                 analytics.LogEvent("FriendRoom Direct Turn All", true, false, true, true);
                 Popup_ToastMessage::show(StringTable::GetString("sended_card_to_friend"));
             }
             // The page's own lists still hold these rooms, but the popup closes here and they go
             // with it.
             emit done();
         }},
        tooFewKeys(this));
}

// Takes the room from home and from the full list; refill() then builds m_datas and the cells
// anew, so neither needs editing here. The title stays, as the selection has not changed.
void BuildingFriendsStudyPage::removeRoom(const RoomInfoPtr& room) {
    HomeRooms::get().removeFriendRoom(room->roomGUID);
    m_OriginalDatas.removeAll(room);
    refill();
}

// The popup

void Popup_UGUI_BuildingFriends::Create(TabType tab, bool isLockState, bool selectNewCourses,
                                        const Callback<>& afterAnswer) {
    // The answers keep nothing but the popup: once the learner has gone on, neither it nor what was to follow opens.
    const AskedFrom asked;
    const auto open = [tab, isLockState, selectNewCourses](const std::shared_ptr<ThPacket::Message>& ack) {
        PopupCreator::CreatePopup<Popup_UGUI_BuildingFriends>(ack)->Init(tab, isLockState, selectNewCourses);
    };
    const auto empty = [] { Popup_ToastMessage::show(StringTable::GetString("manageable_friend_is_empty")); };
    switch (tab) {
    case TabType::Study:
        Packet::Room::FriendRoomListReq(Callback<std::shared_ptr<ThPacket::Room::FriendRoomListAck>>::permanent(
            [asked, open, empty, afterAnswer](const auto& ack) {
                if (asked.isLeft())
                    return;
                // What opens after the answer, a friend's lesson, is what the learner came for: an empty list of
                // rooms says nothing over it.
                if (!ack->friendRoomList->isEmpty())
                    open(ack);
                else if (!afterAnswer)
                    empty();
                afterAnswer();
            }));
        return;
    case TabType::Manage:
        Packet::StudyMember::StudyFriendManageInfoReq(
            Callback<std::shared_ptr<ThPacket::StudyMember::StudyFriendManageInfoAck>>::permanent(
                [asked, open, empty, afterAnswer](const auto& ack) {
                    if (asked.isLeft())
                        return;
                    // The popup opens as soon as one of the four sections has a row.
                    if (ack->reserveMembers->isEmpty() && ack->recommendMembers->isEmpty() &&
                        ack->myFriends->isEmpty() && ack->studyFriends->isEmpty())
                        empty();
                    else
                        open(ack);
                    afterAnswer();
                }));
        return;
    case TabType::Invite:
    // None opens the invite tab, as it does in Init. This tab opens even when the answer offers no
    // friends.
    case TabType::None:
        Packet::StudyMember::StudyFriendInviteInfoRequest(
            Callback<std::shared_ptr<ThPacket::StudyMember::StudyFriendInviteInfoAck>>::permanent(
                [asked, open, afterAnswer](const auto& ack) {
                    if (asked.isLeft())
                        return;
                    open(ack);
                    afterAnswer();
                }));
        return;
    }
}

void Popup_UGUI_BuildingFriends::Init(TabType tab, bool isLockState, bool selectNewCourses) {
    m_openingTab = tab == TabType::None ? TabType::Invite : tab;
    m_initial = InitialResource;
    m_IsLockState = isLockState;
    m_selectNewCourses = selectNewCourses;
    // The signals are connected before the first tab is shown, because a page built from the ready
    // answer emits while OnClickTab is still running.
    connect(&m_invite, &BuildingFriendsInvitePage::done, this, &PopupBaseImpl::close);
    connect(&m_study, &BuildingFriendsStudyPage::done, this, &PopupBaseImpl::close);
    connect(&m_manage, &BuildingFriendsManagePage::friendCountChanged, this, [this](int count) {
        // An invite page that is not loaded yet has no need of the count: it takes it from its own
        // answer.
        if (m_invite.IsInit)
            m_invite.SetFriendRoomCount(count);
    });
    // m_CurrentIndex is still None at this point, so the call is not dropped as a repeat of the
    // current tab. The fields above must be set by now, since OnClickTab reads them.
    OnClickTab(m_openingTab);
}

/// Only the opening tab's page is built from the answer that opened the popup; the others ask for their own.
void Popup_UGUI_BuildingFriends::OnClickTab(TabType tab) {
    if (tab == m_CurrentIndex || tab == TabType::None)
        return;
    m_CurrentIndex = tab;
    const std::shared_ptr<ThPacket::Message> initial = tab == m_openingTab ? m_initial : nullptr;
    switch (tab) {
    case TabType::Invite:
        if (!m_invite.IsInit)
            m_invite.Init(m_IsLockState, initial);
        break;
    case TabType::Manage:
        if (!m_manage.IsInit)
            m_manage.Init(initial);
        // The manage page passes on a count of rooms alone, which replaces the invite page's text.
        // Dropping the ticks keeps that text and the cells in agreement.
        if (m_invite.IsInit)
            m_invite.RefreshToggle();
        break;
    case TabType::Study:
        // A room entered from here hands back the card sent into it: its detail is made ahead while the learner
        // looks at the rooms, and goes with them.
        PopupCreator::KeepSpare<Popup_SendedCardDetail>(this);
        if (!m_study.IsInit)
            m_study.Init(initial, m_selectNewCourses);
        break;
    case TabType::None: break;
    }
    emit changed();
}
