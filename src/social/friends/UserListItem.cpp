/*
 * Fills the rows of people lists, runs their button actions and keeps the list model that holds
 * them. An Init method resets a cell through InitCommon() and HideButtons(), then sets its own
 * texts, buttons and handlers; that order matters, because the two resets wipe what was set before
 * them. Changes pass through notify(), which a Batch gathers into one signal. A pressed button
 * sends a request or opens a confirmation box, and its handler then often removes the row through
 * UserList::remove(), which may take the section's divider too. Handlers therefore copy what they
 * still need before the removal and leave the cell alone after it.
 */
#include "social/friends/UserListItem.h"

#include "core/Format.h"
#include "core/Markup.h"
#include "courses/Entries.h"
#include "courses/start/ContentsStartManager.h"
#include "model/MyAccount.h"
#include "operations/Room.h"
#include "operations/StudyMember.h"
#include "profile/NotificationsBadgeControl1.h"
#include "protocol/Board.h"
#include "protocol/Common.h"
#include "protocol/Login.h"
#include "protocol/StudyMember.h"
#include "social/ListCells.h"

#include "social/friends/FriendRequests.h"
#include "social/friends/Popup_UGUI_RecommendFriends.h"
#include "social/rooms/Popup_UGUI_BuildingFriends.h"
#include "tables/LevelUpTable.h"
#include "tables/LocalizedTexts.h"
#include "tables/StringTable.h"
#include "tables/UtilContents.h"
#include "ui/dialogs/Popup_ToastMessage.h"
#include "ui/dialogs/Popup_UGUI_MessageBox.h"
#include <QPointer>

namespace {

using FriendAccept = ThPacket::PacketResult::FriendAccept;

/// The manage tab of the open friend rooms popup, once it has been built.
BuildingFriendsManagePage* managePage() {
    // Null is a normal result: callers then leave the tab's count and rows alone, though their
    // request may already have gone out.
    Popup_UGUI_BuildingFriends* popup = Popup_UGUI_BuildingFriends::Instance();
    return popup && popup->managePage()->IsInit ? popup->managePage() : nullptr;
}

} // namespace

// The list becomes the QObject parent, which list() reads back with a static cast, so a cell must
// not be given another parent.
UserListItem::UserListItem(UserList* list) : QObject(list) {
    m_portrait.SetCanClick(true);
}

// Setters end here instead of emitting themselves, so the same setter works alone, with a signal
// at once, and inside a Batch, with the signal put off.
void UserListItem::notify() {
    if (m_batching > 0)
        m_changedInBatch = true;
    else
        emit changed();
}

UserListItem::Batch::Batch(UserListItem& cell) : m_cell(cell) {
    ++m_cell.m_batching;
}

UserListItem::Batch::~Batch() {
    // Batches nest: InitRanking() opens one, InitFriendsRanking() a second and InitCommon() a
    // third, and only the fall from 1 to 0 emits. The flag is cleared before the signal, so a
    // handler that changes the cell again starts from a clean state. Without any change in the
    // batch there is no signal.
    if (--m_cell.m_batching == 0 && std::exchange(m_cell.m_changedInBatch, false))
        emit m_cell.changed();
}

UserList* UserListItem::list() const {
    return static_cast<UserList*>(parent());
}

QString UserListItem::dividerTextOf(DividerType type) {
    switch (type) {
    case DividerType::Accept: return StringTable::GetString("request_friend");
    case DividerType::Recommend: return StringTable::GetString("recomend_friend");
    case DividerType::MyFriend: return StringTable::GetString(1087);
    case DividerType::Study: return StringTable::GetString("study_friend");
    case DividerType::Reserve: return StringTable::GetString("ui_title_request_study_friend");
    }
    // Reached only by a value outside the enumeration; the divider then has an empty text.
    return {};
}

void UserListItem::InitDivider(DividerType type) {
    const Batch batch(*this);
    m_isDivider = true;
    m_divider = type;
    m_dividerText = dividerTextOf(type);
    // m_member is not touched here, so code that looks for members must test isDivider() first, as
    // find() and removeWhere() do.
    m_showsMember = false;
    HideButtons();
    notify();
}

// Shared start of the member modes. It resets texts, flags and onCell but not the buttons or their
// handlers, which HideButtons() resets. Anything a mode or a list sets on the cell has to come
// after this call.
void UserListItem::InitCommon(const MemberItemPtr& member) {
    const Batch batch(*this);
    m_isDivider = false;
    m_showsMember = member != nullptr;
    m_timeText.clear();
    m_time2Text.clear();
    m_rankText.clear();
    m_isTopRank = false;
    m_scoreText.clear();
    m_winText.clear();
    m_recommended = false;
    m_newsText.clear();
    m_chatText.clear();
    m_newCount = 0;
    m_tappable = false;
    m_isSending = false;
    onCell = {};
    // Without a member a new cell keeps m_member null, which the button actions of this class
    // check before they do anything.
    if (!member) {
        notify();
        return;
    }
    m_member = member;
    m_nickname = member->nickname;
    m_level = LevelUpTable::GetLevel(member->exp);
    m_showsLevel = true;
    m_secondLine = member->groupName;
    // Refilling a cell with the same member leaves the portrait as it is.
    if (m_portrait.GUID() != *member->userGUID)
        m_portrait.SetUserPortrait(member);
    notify();
}

// Each call replaces the whole set: a button that is not passed as true is hidden, and the toggle
// is hidden when its argument is left out.
void UserListItem::SetButtons(bool add, bool subtract, bool yes, bool no, bool toggle) {
    m_showsAdd = add;
    m_showsSubtract = subtract;
    m_showsYes = yes;
    m_showsNo = no;
    m_showsToggle = toggle;
    notify();
}

// Clears more than buttons: the turn text, the fast bonus and the addable and reserve marks go
// too. A mode must call it before it sets any of these.
void UserListItem::HideButtons() {
    SetButtons(false, false, false, false, false);
    SetCardButtons(false, false);
    m_turnText.clear();
    m_showsFastBonus = false;
    m_isAddable = false;
    m_isReserve = false;
    // Handlers are unbound along with the buttons, so an action of the cell's former mode cannot
    // run in the new one.
    onAdd = onSubtract = onYes = onNo = onSendCard = onDirectTurn = nullptr;
    onToggle = nullptr;
    SetGroupButtons(false, false, false);
    onBan = onDelegate = onLeave = nullptr;
    m_showsBattle = false;
    onBattle = nullptr;
}

void UserListItem::SetGroupButtons(bool ban, bool delegate, bool leave) {
    m_showsBan = ban;
    m_showsDelegate = delegate;
    m_showsLeave = leave;
    notify();
}

// Has to follow an Init method, since InitCommon() clears the news text and fills in the nickname,
// level and group again.
void UserListItem::SetNews(const QString& text) {
    m_newsText = text;
    m_nickname.clear();
    m_showsLevel = false;
    m_secondLine.clear();
    notify();
}

void UserListItem::HideTime() {
    m_timeText.clear();
    notify();
}

void UserListItem::SetTime(int minutesAgo) {
    m_minutesAgo = minutesAgo;
    QString text = UtilString::TimeAgo(minutesAgo);
    // The minutes are stored in any case, but the row is signalled only when the visible text
    // differs. After HideTime() the stored text is empty, so the next non-empty time shows again.
    if (text == m_timeText)
        return;
    m_timeText = std::move(text);
    notify();
}

void UserListItem::SetTime2(int minutesAgo) {
    m_time2Text = UtilString::TimeAgo(minutesAgo);
    notify();
}

void UserListItem::SetSecondLine(const QString& text) {
    m_secondLine = text;
    notify();
}

void UserListItem::SetTurn(const QString& text, bool fastBonus) {
    m_turnText = text;
    m_showsFastBonus = fastBonus;
    notify();
}

void UserListItem::SetRank(const QString& text) {
    m_rankText = text;
    notify();
}

void UserListItem::SetToggle(bool isOn) {
    m_toggled = isOn;
    notify();
}

void UserListItem::SetCardButtons(bool sendCard, bool directTurn) {
    m_showsSendCard = sendCard;
    m_showsDirectTurn = directTurn;
    notify();
}

void UserListItem::OnToggle(bool isOn) {
    // The state changes before the handler runs, so a handler that reads the cell's toggled
    // property finds the new value.
    SetToggle(isOn);
    onToggle(isOn);
}

void UserListItem::InitMyFriend(const ThPacket::StudyMember::MyFriendItem& item) {
    const Batch batch(*this);
    InitCommon(item.memberItem.ptr());
    HideButtons();
    // Must follow InitCommon(), which clears the time text.
    SetTime(item.latestLoginTime);
}

QString UserListItem::newsTextOf(const ThPacket::Board::FriendNewsItem& item) {
    QString text = StringTable::GetString(item.strIndex);
    // A text without arguments is returned as it stands: it is not run through format() and gets
    // no course name.
    if (item.argList->isEmpty())
        return text;
    QVariantList args;
    for (const QString& arg : *item.argList)
        args.append(arg);
    const QString filled = format(text, std::as_const(args));
    // With a course, "{0} reached {1}" and the arguments Ann and 7 give "[course] Ann reached 7".
    // The filled text goes in as an argument and not as part of the pattern, so braces inside it
    // are not meant as placeholders.
    return item.contentsType == ContentsType::None
               ? filled
               : format("[{0}] {1}", UtilContents::GetContentsName(item.contentsType), filled);
}

/// The news record stays as the server sent it, which is what tells it from the news of the next page.
void UserListItem::InitNews(const ThPacket::Board::FriendNewsItem& item) {
    const Batch batch(*this);
    InitCommon(item.memberItem.ptr());
    HideButtons();
    // InitCommon() has just filled these two from the member; the news line takes their place,
    // while the level stays shown, unlike in SetNews().
    m_nickname.clear();
    m_secondLine.clear();
    // The server's own message wins; the text is built from its key and arguments only when that
    // message is empty.
    m_newsText = item.message->isEmpty() ? newsTextOf(item) : *item.message;
    notify();
}

void UserListItem::InitChat(const ChattingRoomInfo& room) {
    const Batch batch(*this);
    InitCommon(room.memberItem.ptr());
    HideButtons();
    m_secondLine.clear();
    // The last line shows on the row's one line, its line breaks as spaces.
    m_chatText = room.message->simplified();
    SetTime(room.elapsedMinute);
    m_newCount = room.newCount;
    // This only makes the cell a button. The action, onCell, was cleared by InitCommon(), so the
    // list has to bind it after this call.
    m_tappable = true;
    m_portrait.SetCanClick(false); // the cell's own tap opens the chat
    notify();
}

QString UserListItem::newCountText() const {
    return NotificationsBadgeControl1::countText(m_newCount);
}

void UserListItem::InitRecommendedFriend(const MemberItemPtr& member) {
    const Batch batch(*this);
    InitCommon(member);
    HideButtons();
    m_recommended = true;
    SetButtons(true, false, false, false);
    // False marks the row as a recommendation: it leaves the list even when the request makes the
    // two friends at once.
    onAdd = {this, [this] { requestFriend(false); }};
}

void UserListItem::InitAcceptFriend(const MemberItemPtr& member) {
    const Batch batch(*this);
    InitCommon(member);
    HideButtons();
    SetButtons(false, false, true, true);
    onYes = {this, &UserListItem::accept};
    onNo = {this, &UserListItem::refuse};
}

void UserListItem::InitFriendsBlocked(const MemberItemPtr& member) {
    const Batch batch(*this);
    InitCommon(member);
    HideButtons();
    SetButtons(false, true, false, false);
    onSubtract = {this, &UserListItem::unblock};
}

void UserListItem::InitBattleInvite(const MemberItemPtr& member) {
    const Batch batch(*this);
    InitCommon(member);
    HideButtons();
    // onBattle is unbound at this point, so the list has to set it after this call. No setter
    // covers this flag, hence the direct notify().
    m_showsBattle = true;
    notify();
}

void UserListItem::InitFriendsSearch(const MemberItemPtr& member) {
    const Batch batch(*this);
    InitCommon(member);
    HideButtons();
    SetButtons(true, false, false, false);
    // True lets the row stay, without its button, when the learner found turns out to be a friend
    // at once.
    onAdd = {this, [this] { requestFriend(true); }};
}

/// The room is opened in the learner's current course; the recommendation closes once it is, and the friend rooms'
/// manage tab counts the room and drops the row.
void UserListItem::InitMoveHouse(const MemberItemPtr& member) {
    const Batch batch(*this);
    InitCommon(member);
    HideButtons();
    SetButtons(true, false, false, false);
    // Set after HideButtons(), which clears the mark.
    m_isAddable = true;
    onAdd = {this, [this] {
                 if (!m_member)
                     return;
                 const ContentsType course = MyAccount::CurrentContentsType();
                 // The answer can come after the cell has gone, so the callback holds a guarded
                 // pointer instead of a plain one.
                 QPointer<UserListItem> cell = this;
                 ContentsStartManager::Start(m_member->userGUID, course, course,
                                             Callback<bool>::permanent([cell](bool started) {
                                                 if (!started)
                                                     return;
                                                 // This may take the list that holds the cell with
                                                 // it, so the cell is tested again before its use
                                                 // below.
                                                 Popup_UGUI_RecommendFriends::Delete();
                                                 BuildingFriendsManagePage* page = managePage();
                                                 if (!page)
                                                     return;
                                                 // The tab and HomeRooms get the same number: 3 rooms
                                                 // become 4 in both.
                                                 page->FriendsCount += 1;
                                                 HomeRooms::get().setFriendRoomCount(page->FriendsCount);
                                                 // A cell of the recommendation popup belongs to
                                                 // another list; then only the count changes and no
                                                 // row of the tab is removed.
                                                 if (cell && cell->list() == page->list())
                                                     page->list()->remove(cell);
                                                 page->RefreshFriendCount();
                                             }));
             }};
}

void UserListItem::InitReserve(const MemberItemPtr& member) {
    const Batch batch(*this);
    InitCommon(member);
    HideButtons();
    SetButtons(true, true, false, false);
    // Tells this row from an offer of a room: both show the add button, but here it accepts a
    // request, and isAddable() stays false.
    m_isReserve = true;
    onAdd = {this, &UserListItem::acceptRoomRequest};
    onSubtract = {this, &UserListItem::refuseRoomRequest};
}

void UserListItem::InitBuildingFriendRemove(const ThPacket::StudyMember::StudyFriendItem& item) {
    const Batch batch(*this);
    InitCommon(item.memberItem.ptr());
    HideButtons();
    SetTime2(item.elapsedMinutes);
    SetButtons(false, true, false, false);
    // The handler runs on a later press, when the item may be gone, so it carries its own copy of
    // the room's GUID.
    const QByteArray room = item.roomGUID;
    onSubtract = {this, [this, room] { removeRoom(room); }};
}

void UserListItem::acceptRoomRequest() {
    if (!m_member)
        return;
    const ContentsType course = MyAccount::CurrentContentsType();
    // The callback captures nothing of the cell, so it can run after the row has gone. On success
    // the whole popup closes instead of one row being removed; on failure everything stays as it
    // was.
    ContentsStartManager::Start(m_member->userGUID, course, course, Callback<bool>::permanent([](bool started) {
                                    if (!started)
                                        return;
                                    Popup_UGUI_BuildingFriends::Delete();
                                }));
}

void UserListItem::refuseRoomRequest() {
    if (!m_member)
        return;
    auto* box = Popup_UGUI_MessageBox::Create();
    box->Init({}, StringTable::GetString("ui_desc_delete_request_study_friend"), {},
              Popup_UGUI_MessageBox::Type::Choice, false);
    // Nothing is sent until the learner confirms. The refusal goes out even when the manage tab is
    // not there; only the removal of the row depends on it.
    box->OnYesCallBack = {this, [this] {
                              const QByteArray guid = m_member->userGUID;
                              BuildingFriendsManagePage* page = managePage();
                              Packet::Room::RoomReserveRefuseNtf(guid);
                              if (page && list() == page->list()) {
                                  page->list()->remove(this); // It destroys this cell.
                                  page->RefreshFriendCount();
                              }
                          }};
}

/// The room goes at once: the notice has no answer.
void UserListItem::removeRoom(const QByteArray& roomGUID) {
    if (!m_member)
        return;
    auto* box = Popup_UGUI_MessageBox::Create();
    // The nickname is text chosen by a user, so it is escaped before it goes into the message.
    box->Init({}, format(StringTable::GetString("warning_delete_friend_room"), escapeMarkup(m_member->nickname)), {},
              Popup_UGUI_MessageBox::Type::Choice, false);
    box->OnYesCallBack = {this, [this, roomGUID] {
                              Packet::Room::DeleteRoomNtf(roomGUID);
                              // The number of enabled rooms drops only if HomeRooms really held
                              // this room, so a room it does not know is not subtracted.
                              if (HomeRooms::get().removeFriendRoom(roomGUID))
                                  MyAccount::ChangeEnabledRoomCount(-1);
                              BuildingFriendsManagePage* page = managePage();
                              if (page) {
                                  // Held at 0, so a count that is already 0 does not turn
                                  // negative.
                                  page->FriendsCount = std::max(0, page->FriendsCount - 1);
                                  HomeRooms::get().setFriendRoomCount(page->FriendsCount);
                              }
                              Popup_ToastMessage::show(StringTable::GetString("delete_friendroom"));
                              // Only the local page is used once the row is removed, and the toast
                              // comes before it; nothing after the removal may touch the cell.
                              if (page && list() == page->list()) {
                                  page->list()->remove(this); // It destroys this cell.
                                  page->RefreshFriendCount();
                              }
                          }};
}

void UserListItem::InitBuildingFriendsInvite(const MemberItemPtr& member) {
    const Batch batch(*this);
    InitCommon(member);
    HideButtons();
    // Neither InitCommon() nor HideButtons() resets the toggle's state, so a reused cell would
    // otherwise keep its old tick.
    SetToggle(false);
    SetButtons(false, false, false, false, true);
}

void UserListItem::InitFriendRoomInfo(const RoomInfo& room) {
    const Batch batch(*this);
    InitCommon(room.studyMember.ptr());
    HideButtons();
    // The course replaces the group name that InitCommon() put on this line. The turn must
    // likewise be set after HideButtons(), which clears it.
    SetSecondLine(UtilContents::GetContentsName(room.contentsType));
    SetTurn(format(StringTable::GetString("btn_friendsturn"), *room.turn), room.FastReply);
    SetCardButtons(true, true);
}

void UserListItem::InitFriendsRanking(const RankingItem& item) {
    const Batch batch(*this);
    InitCommon(item.memberItem.ptr());
    HideButtons();
    m_scoreText = format("{0:N0}", *item.value);
    m_rankText = QString::number(*item.rank);
    // Rank 1 and rank 100 count as top, 0 and 101 do not.
    m_isTopRank = *item.rank >= 1 && *item.rank <= 100;
    // InitCommon() turns the level on, so it is hidden only afterwards.
    m_showsLevel = false;
    notify();
}

void UserListItem::InitRanking(const RankingItem& item, bool isBattle) {
    // The outer batch joins the ranking's change and the win text into one signal.
    const Batch batch(*this);
    InitFriendsRanking(item);
    if (isBattle) {
        m_winText = format(StringTable::GetString("win"), *item.subValue);
        notify();
    }
}

/// The row goes once the request is sent. A learner found by a search who had asked already stays among the results,
/// a friend now, without a button, as the friends that a search finds show.
void UserListItem::requestFriend(bool fromSearch) {
    if (!m_member || m_isSending)
        return;
    // Set before the request goes out, so a second press, or a press on yes or no, does nothing
    // until the answer lowers it.
    m_isSending = true;
    FriendRequests::ask(m_member->userGUID, m_member->nickname,
                        {this, [this, fromSearch](FriendRequests::Outcome outcome) {
                             // Lowered on every outcome: after a refusal or no answer the row
                             // stays and the learner can press again.
                             m_isSending = false;
                             if (outcome == FriendRequests::Outcome::Refused ||
                                 outcome == FriendRequests::Outcome::Unanswered)
                                 return;
                             // A search result that is befriended stays without buttons; a
                             // recommendation that is befriended, or a request merely sent from
                             // either list, removes the row.
                             if (fromSearch && outcome == FriendRequests::Outcome::Befriended)
                                 SetButtons(false, false, false, false);
                             else
                                 list()->remove(this); // Last: it destroys this cell.
                         }});
}

void UserListItem::accept() {
    if (!m_member || m_isSending)
        return;
    m_isSending = true;
    // The callback keeps this member, so a toast names the person who was answered even if the
    // cell has been given another member since.
    const MemberItemPtr member = m_member;
    Packet::StudyMember::FriendAcceptReq(
        true, member->userGUID,
        {this, [this, member](const auto& ack) {
             m_isSending = false;
             if (!ack)
                 return;
             // Success reports the new friendship without removing the row here. On either friend
             // limit the row also stays, so the request can be answered later; the first toast
             // names the other learner, the second the learner themselves.
             switch (*ack->result) {
             case FriendAccept::Success: FriendRequests::befriended(); break;
             case FriendAccept::FriendCountMax:
                 Popup_ToastMessage::show(format(StringTable::GetString("noti_27007"), escapeMarkup(member->nickname)));
                 break;
             case FriendAccept::MyFriendCountMax:
                 Popup_ToastMessage::show(
                     format(StringTable::GetString("noti_27008"), escapeMarkup(MyAccount::NickName())));
                 break;
             case FriendAccept::NotExistRequest: // withdrawn or ended meanwhile: there is nothing left to answer
                 FriendRequests::lowerRequestCount();
                 list()->remove(this); // Last: it destroys this cell.
                 break;
             }
         }});
}

void UserListItem::refuse() {
    if (!m_member || m_isSending)
        return;
    // The answer is not waited for: the callback is empty, and the count and the row change at
    // once. The check above also keeps a refusal from following an acceptance that is still out.
    Packet::StudyMember::FriendAcceptReq(false, m_member->userGUID, {});
    FriendRequests::lowerRequestCount();
    list()->remove(this); // Last: it destroys this cell.
}

void UserListItem::unblock() {
    if (!m_member)
        return;
    auto* box = Popup_UGUI_MessageBox::Create();
    box->Init(StringTable::GetString("noti_18720"), StringTable::GetString("confirm_blocked_cancel"), {},
              Popup_UGUI_MessageBox::Type::Choice, StringTable::GetString(1066), StringTable::GetString(1067), false);
    box->OnYesCallBack = {this, [this] {
                              // Copied first, because the GUID is needed for both calls and the
                              // row goes at the end. The local block state is changed at once,
                              // without waiting for an answer.
                              const QByteArray guid = m_member->userGUID;
                              Packet::StudyMember::FriendBlockNtf(guid, true);
                              MyAccount::SetBlocked(guid, false);
                              list()->remove(this);
                          }};
}

UserListItem& UserList::add() {
    // Qt needs the new row's range before the vector changes: a list of 3 gets row 3. The view may
    // read the cell as soon as the insertion ends, while it is still blank; the Init call that
    // follows reaches it through the changed signal.
    beginInsertRows({}, size(), size());
    m_cells.push_back(std::make_unique<UserListItem>(this));
    endInsertRows();
    return *m_cells.back();
}

UserListItem& UserList::insert(int row) {
    // Out-of-range rows are pulled in: in a list of 3, row 9 becomes 3 and row -1 becomes 0.
    row = std::clamp(row, 0, size());
    beginInsertRows({}, row, row);
    m_cells.insert(m_cells.begin() + row, std::make_unique<UserListItem>(this));
    endInsertRows();
    return *m_cells[size_t(row)];
}

UserListItem& UserList::addDivider(DividerType type) {
    UserListItem& cell = add();
    cell.InitDivider(type);
    return cell;
}

void UserList::clear() {
    // A reset replaces the row-by-row signals, and unlike remove() it does not emit edited.
    beginResetModel();
    retire(0, size());
    endResetModel();
}

UserList::Refill::Refill(UserList& list) {
    // The work is done here, on construction; the end of the object's life triggers nothing.
    list.clear();
}

void UserList::remove(const UserListItem* cell) {
    const auto found = std::ranges::find(m_cells, cell, &std::unique_ptr<UserListItem>::get);
    // A cell that is no longer in the list is ignored, without an edited signal.
    if (found == m_cells.end())
        return;
    int first = int(found - m_cells.begin());
    int last = first;
    // In [divider, A, divider, B], removing A takes rows 0 and 1, since a divider stands on both
    // sides. In [divider, A, B] it takes row 1 alone, because B still needs the heading.
    const bool endsSection = last + 1 == size() || m_cells[size_t(last) + 1]->isDivider();
    if (first > 0 && m_cells[size_t(first - 1)]->isDivider() && endsSection)
        --first;
    // Qt takes the last row as inclusive while retire() takes an exclusive end, hence the + 1.
    beginRemoveRows({}, first, last);
    retire(first, last + 1);
    endRemoveRows();
    // Sent after the rows are settled, so a listener sees the list without the removed cell.
    // removeWhere() therefore causes one signal for each cell it removes.
    emit edited();
}

void UserList::removeMember(const QByteArray& userGUID) {
    // Removes the first row of this member; an unknown GUID changes nothing.
    if (const UserListItem* cell = find(userGUID))
        remove(cell);
}

void UserList::removeWhere(const std::function<bool(const UserListItem& cell)>& matches) {
    // Chosen first: a removal may take a divider with it and move the rows after it.
    QList<const UserListItem*> leaving;
    for (const auto& cell : m_cells)
        if (!cell->isDivider() && matches(*cell))
            leaving.append(cell.get());
    for (const UserListItem* cell : std::as_const(leaving))
        remove(cell);
}

UserListItem* UserList::find(const QByteArray& userGUID) const {
    // Dividers and cells without a member are passed over before the GUID is read, which keeps the
    // null member from being dereferenced.
    for (const auto& cell : m_cells)
        if (!cell->isDivider() && cell->member() && cell->member()->userGUID == userGUID)
            return cell.get();
    return nullptr;
}

void UserList::retire(int first, int end) {
    // The range is half-open: first is taken out, end is not. The caller must wrap the call in the
    // model's begin and end signals.
    retireCells(m_cells, size_t(first), size_t(end));
}

UserList::Cells::const_iterator UserList::findDivider(DividerType type) const {
    return std::find_if(m_cells.begin(), m_cells.end(),
                        [type](const auto& cell) { return cell->isDivider() && cell->dividerType() == type; });
}

int UserList::rowOf(const UserListItem* cell) const {
    const auto found = std::ranges::find(m_cells, cell, &std::unique_ptr<UserListItem>::get);
    return found == m_cells.end() ? -1 : int(found - m_cells.begin());
}

int UserList::rowOf(DividerType type) const {
    const auto divider = findDivider(type);
    return divider == m_cells.end() ? -1 : int(divider - m_cells.begin());
}

bool UserList::hasDivider(DividerType type) const {
    return findDivider(type) != m_cells.end();
}

int UserList::sectionSize(DividerType type) const {
    const auto isDivider = [](const auto& cell) { return cell->isDivider(); };
    const auto divider = findDivider(type);
    if (divider == m_cells.end())
        return 0;
    // Counts up to the next divider or the end: [Accept, A, B, MyFriend, C] gives 2 for Accept and
    // 1 for MyFriend. A missing divider and an empty section both give 0; hasDivider() tells them
    // apart.
    return int(std::find_if(std::next(divider), m_cells.end(), isDivider) - std::next(divider));
}

int UserList::rowCount(const QModelIndex& parent) const {
    // A flat list has no children, so a valid parent has to report 0 rows.
    return parent.isValid() ? 0 : size();
}

QVariant UserList::data(const QModelIndex& index, int role) const {
    if (role != Qt::UserRole || !checkIndex(index, CheckIndexOption::IndexIsValid))
        return {};
    // The view gets a pointer to the cell itself, so later changes reach it through the cell's own
    // signal and the model need not emit dataChanged.
    return QVariant::fromValue(at(index.row()));
}
