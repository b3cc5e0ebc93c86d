#include "social/friends/Popup_UGUI_FriendsSearch.h"

#include "core/Format.h"
#include "operations/StudyMember.h"
#include "protocol/StudyMember.h"
#include "social/friends/FriendDeletions.h"
#include "social/friends/Popup_UGUI_Friends.h"
#include "tables/BannedWordTable.h"
#include "tables/StringTable.h"
#include "tables/UtilAppTables.h"
#include "ui/dialogs/Popup_ToastMessage.h"
#include "ui/dialogs/Popup_UGUI_MessageBox.h"
#include "ui/popup/AskedFrom.h"
#include "ui/popup/PopupCreator.h"

bool Popup_UGUI_FriendsSearch::IsValidNickname(const QString& value) {
    if (value.isEmpty())
        return false;
    if (value.size() < 2) {
        Popup_ToastMessage::show(StringTable::GetString("not_enough_text"));
        return false;
    }
    if (BannedWordTable::IsExistBannedWord(value)) {
        Popup_ToastMessage::show(
            format(StringTable::GetString("not_available_use"), BannedWordTable::GetBannedWord(value).join(", ")));
        return false;
    }
    if (!CheckUtil::IsValidNickname(value)) {
        Popup_ToastMessage::show(StringTable::GetString("only_text_and_number"));
        return false;
    }
    return true;
}

/// The names typed before, answered late, would show under the names typed since.
void Popup_UGUI_FriendsSearch::OnSubmitSearch(const QString& text) {
    if (!IsValidNickname(text))
        return;
    m_list.clear();
    m_showsNotice = false; // the last search's, until this one is answered
    emit changed();
    Packet::StudyMember::SearchMemberReq(text, {this, m_searches.latest([this](const auto& ack) {
                                                    if (!ack)
                                                        return;
                                                    m_list.clear();
                                                    for (const auto& found : *ack->memberItems) {
                                                        UserListItem& cell = m_list.add();
                                                        cell.InitFriendsSearch(found->memberItem.ptr());
                                                        if (found->isFriend)
                                                            cell.SetButtons(false, false, false, false);
                                                    }
                                                    m_showsNotice = ack->memberItems->isEmpty();
                                                    emit changed();
                                                })});
}

// Both lists open over the friends screen that asked for them: an answer that comes once the learner has gone on, as
// out of the account, opens nothing.
void Popup_UGUI_FriendsBlocked::Create() {
    Packet::StudyMember::FriendBlockListReq(
        Callback<std::shared_ptr<Packet::StudyMember::Msg::FriendBlockListAck>>::permanent(
            [asked = AskedFrom(Popup_UGUI_Friends::Instance())](const auto& ack) {
                if (ack && !asked.isLeft())
                    PopupCreator::CreatePopup<Popup_UGUI_FriendsBlocked>(ack);
            }));
}

void Popup_UGUI_FriendsBlocked::InitInstance() {
    top()->Init(true, false, true);
    const auto ack = ThPacket::messageCast<ThPacket::StudyMember::FriendBlockListAck>(InitialResource);
    if (!ack)
        return;
    m_max = ack->blockCountMax;
    for (const MemberItemPtr& member : *ack->memberItems)
        m_list.add().InitFriendsBlocked(member);
    connect(&m_list, &UserList::edited, this, &Popup_UGUI_FriendsBlocked::Refresh);
    Refresh();
}

void Popup_UGUI_FriendsBlocked::Refresh() {
    m_countText = format("{0}/{1}", m_list.size(), m_max);
    emit changed();
}

void Popup_UGUI_FriendsManage::Create() {
    const AskedFrom asked(Popup_UGUI_Friends::Instance());
    Packet::StudyMember::MyFriendReq(
        1, SortType::Ascending,
        Callback<MyFriendAckPtr>::permanent([asked, leftOut = FriendDeletions::mark()](const auto& ack) {
            if (!ack || asked.isLeft())
                return;
            Popup_UGUI_FriendsManage* popup = Instance();
            if (!popup)
                popup = PopupCreator::CreatePopup<Popup_UGUI_FriendsManage>();
            popup->Init(ack, leftOut);
        }));
}

void Popup_UGUI_FriendsManage::Init(const MyFriendAckPtr& friends, const FriendDeletions::Mark& leftOut,
                                    SortType sort) {
    // The count came with the page: the friends that it brings though they are being deleted leave both.
    m_total = std::max(0, friends->friendCount - FriendDeletions::covered(*friends, leftOut));
    m_max = friends->friendCountMax;
    m_sort = sort;
    m_pages.drop(); // an answer still on its way is of the list that this one replaces
    m_isPaging = false;
    m_friends.clear();
    m_list.clear();
    m_rows.restart();
    FriendDeletions::takePage(*friends, leftOut, m_list, m_rows, m_total,
                              [this](const auto& item) { m_friends.append(item); });
    showCount();
    rebuild();
}

void Popup_UGUI_FriendsManage::InitInstance() {
    top()->Init(true, false, true);
    FriendDeletions::refills(this);
}

void Popup_UGUI_FriendsManage::showCount() {
    m_countText = format("{0}/{1}", m_total, m_max);
    emit changed();
}

bool Popup_UGUI_FriendsManage::goesBefore(const ThPacket::StudyMember::MyFriendItem& one,
                                          const ThPacket::StudyMember::MyFriendItem& other) const {
    return m_sort == SortType::Ascending ? one.latestLoginTime > other.latestLoginTime
                                         : one.latestLoginTime < other.latestLoginTime;
}

void Popup_UGUI_FriendsManage::rebuild() {
    std::ranges::stable_sort(m_friends,
                             [this](const auto& one, const auto& other) { return goesBefore(*one, *other); });
    m_sortText = StringTable::GetString(m_sort == SortType::Ascending ? "ascending_sort" : "descending_sort");
    m_list.clear();
    for (const auto& item : m_friends)
        addCell(*item);
    emit changed();
}

void Popup_UGUI_FriendsManage::addCell(const ThPacket::StudyMember::MyFriendItem& item, int row) {
    UserListItem& cell = row < 0 ? m_list.add() : m_list.insert(row);
    cell.InitMyFriend(item);
    cell.SetButtons(false, true, false, false);
    const MemberItemPtr member = item.memberItem.ptr();
    cell.onSubtract = {this, [this, member] { confirmDeletion(member); }};
}

/// The rows held are the first pages of the other order, not of this one: the list starts again from its first page.
void Popup_UGUI_FriendsManage::OnClickArrange() {
    const SortType sort = m_sort == SortType::Ascending ? SortType::Descending : SortType::Ascending;
    m_isPaging = true; // no page of the old order is asked for meanwhile
    Packet::StudyMember::MyFriendReq(
        1, sort, {this, m_pages.latest([this, sort, leftOut = FriendDeletions::mark()](const MyFriendAckPtr& ack) {
                      m_isPaging = false;
                      if (!ack)
                          return;
                      Init(ack, leftOut, sort);
                  })});
}

/// The friends already held that a page brings again are left out, and so are those deleted meanwhile.
void Popup_UGUI_FriendsManage::OnScrolledToEnd() {
    if (m_rows.atEnd() || m_isPaging)
        return;
    m_isPaging = true;
    const int page = m_rows.next(int(m_friends.size()));
    Packet::StudyMember::MyFriendReq(
        page, m_sort, {this, m_pages.latest([this, leftOut = FriendDeletions::mark()](const MyFriendAckPtr& ack) {
                           m_isPaging = false;
                           if (!ack)
                               return;
                           // A page comes in the list's order: its rows go after those held, which stay where the
                           // learner has them.
                           const bool goesOn = FriendDeletions::takePage(*ack, leftOut, m_list, m_rows, m_total,
                                                                         [this](const auto& item) {
                                                                             m_friends.append(item);
                                                                             addCell(*item);
                                                                         });
                           emit changed();
                           if (goesOn)
                               OnScrolledToEnd();
                           else if (const int first = m_rows.lookAgain(m_friends.size(), *ack->friendCount))
                               lookAgain(first);
                       })});
}

/// A friend shown who signs in meanwhile sinks to the end of the longest away first, and moves the friends after them
/// a place up, so that the next page passes one of them over. A list that has come to its end with fewer friends than
/// the server counts goes through its pages once more, from the first, and puts each friend that it lacks in its place.
void Popup_UGUI_FriendsManage::lookAgain(int page) {
    FriendDeletions::lookAgain(page, {.popup = this,
                                      .pages = m_pages,
                                      .isPaging = m_isPaging,
                                      .users = m_list,
                                      .sort = m_sort,
                                      .shown = [this] { return std::optional(m_friends.size()); },
                                      .insert =
                                          [this](const auto& item) {
                                              const auto place =
                                                  std::ranges::find_if(m_friends, [&](const auto& shown) {
                                                      return goesBefore(*item, *shown);
                                                  });
                                              const int row = int(place - m_friends.begin());
                                              m_friends.insert(row, item);
                                              addCell(*item, row);
                                          },
                                      .changed = [this] { emit changed(); }});
}

void Popup_UGUI_FriendsManage::confirmDeletion(const MemberItemPtr& member) {
    auto* box = Popup_UGUI_MessageBox::Create();
    box->Init(StringTable::GetString("noti_18720"), StringTable::GetString("warning_delete_friends"), {},
              Popup_UGUI_MessageBox::Type::Choice, false);
    box->OnYesCallBack = {this, [this, member] {
                              FriendDeletions::Instance().send(member->userGUID);
                              if (!RemoveFriend(member->userGUID))
                                  return;
                              if (Popup_UGUI_Friends* friends = Popup_UGUI_Friends::Instance())
                                  friends->removeFriend(member->userGUID);
                          }};
}

bool Popup_UGUI_FriendsManage::RemoveFriend(const QByteArray& userGUID) {
    const auto removed = m_friends.removeIf([&](const auto& item) { return item->memberItem->userGUID == userGUID; });
    if (removed == 0)
        return false;
    m_total = std::max(0, m_total - 1);
    showCount();
    m_list.removeMember(userGUID);
    return true;
}
