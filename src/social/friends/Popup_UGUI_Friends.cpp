#include "social/friends/Popup_UGUI_Friends.h"

#include "core/Format.h"
#include "operations/StudyMember.h"
#include "protocol/StudyMember.h"
#include "social/friends/FriendRequests.h"
#include "social/friends/Popup_UGUI_FriendsInvite.h"
#include "social/friends/Popup_UGUI_FriendsSearch.h"
#include "social/friends/Popup_UGUI_Ranking.h"
#include "tables/StringTable.h"
#include "ui/dialogs/Popup_ToastMessage.h"
#include "ui/popup/AskedFrom.h"
#include "ui/popup/PopupCreator.h"

namespace {

/// Each ask for the three lists is numbered. A slow answer, or one sent again after it failed, may bring an older
/// ask's lists after a newer one's, with requests answered since: they neither count nor show over the newer ones.
int lastAsked = 0;
int lastCounted = 0;
int lastShown = 0;

} // namespace

void Popup_UGUI_Friends::Create(const Callback<>& dropped) {
    ask(true, dropped);
}

void Popup_UGUI_Friends::Refresh() {
    if (Exists())
        ask(false, {});
}

void Popup_UGUI_Friends::ask(bool opens, const Callback<>& dropped) {
    using namespace Packet::StudyMember;
    // Once all three answers are in: a refill fills the list only while it is open, and a list that comes after the
    // learner went on opens nowhere, keeping the count of requests that came with it.
    const int ask = ++lastAsked;
    const auto show = [opens, ask, asked = AskedFrom(),
                       dropped](const QList<MemberItemPtr>& requests, const QList<MemberItemPtr>& recommended,
                                const MyFriendAckPtr& friends, const FriendDeletions::Mark& leftOut) {
        if (ask < lastShown)
            return;
        Popup_UGUI_Friends* popup = Instance();
        if (!popup) {
            if (!opens)
                return;
            if (asked.isLeft()) {
                dropped();
                return;
            }
            popup = PopupCreator::CreatePopup<Popup_UGUI_Friends>();
        }
        lastShown = ask;
        popup->Init(requests, recommended, friends, leftOut);
    };
    FriendAcceptListReq(Callback<std::shared_ptr<Msg::FriendAcceptListAck>>::permanent([show,
                                                                                        ask](const auto& requests) {
        if (!requests)
            return;
        // The list is whole, so it holds the count that home's friends tab shows.
        if (ask > lastCounted) {
            lastCounted = ask;
            FriendRequests::setRequestCount(int(requests->memberItems->size()));
        }
        RecommendedMemberReq(
            Callback<std::shared_ptr<Msg::RecommendedMemberAck>>::permanent([show, requests](const auto& recommended) {
                if (!recommended)
                    return;
                MyFriendReq(1, SortType::Descending,
                            Callback<MyFriendAckPtr>::permanent(
                                [show, requests, recommended, leftOut = FriendDeletions::mark()](const auto& friends) {
                                    if (!friends)
                                        return;
                                    show(requests->memberItems, recommended->memberItems, friends, leftOut);
                                }));
            }));
    }));
}

void Popup_UGUI_Friends::Init(const QList<MemberItemPtr>& requests, const QList<MemberItemPtr>& recommended,
                              const MyFriendAckPtr& friends, const FriendDeletions::Mark& leftOut) {
    // The count came with the page: the friends that it brings though they are being deleted leave both.
    m_friendCount = std::max(0, friends->friendCount - FriendDeletions::covered(*friends, leftOut));
    m_mostFriends = friends->friendCountMax;
    showCount();
    m_pages.drop(); // an answer still on its way is of the list that this one replaces
    m_isPaging = false;
    m_rows.restart();
    const UserList::Refill refill(m_list);
    if (!requests.isEmpty()) {
        m_list.addDivider(DividerType::Accept);
        for (const MemberItemPtr& member : requests)
            m_list.add().InitAcceptFriend(member);
    }
    if (!recommended.isEmpty()) {
        m_list.addDivider(DividerType::Recommend);
        for (const MemberItemPtr& member : recommended)
            m_list.add().InitRecommendedFriend(member);
    }
    if (addFriends(friends, leftOut))
        OnScrolledToEnd();
    emit changed();
}

bool Popup_UGUI_Friends::addFriends(const MyFriendAckPtr& page, const FriendDeletions::Mark& leftOut) {
    // The last friend held may have been parted from, and the divider with them.
    bool isDivided = m_list.hasDivider(DividerType::MyFriend);
    return FriendDeletions::takePage(*page, leftOut, m_list, m_rows, m_friendCount, [&](const auto& item) {
        if (!std::exchange(isDivided, true))
            m_list.addDivider(DividerType::MyFriend);
        m_list.add().InitMyFriend(*item);
    });
}

/// The friends already held that a page brings again are left out, and so are those deleted meanwhile.
void Popup_UGUI_Friends::OnScrolledToEnd() {
    if (m_rows.atEnd() || m_isPaging)
        return;
    m_isPaging = true;
    const int page = m_rows.next(m_list.sectionSize(DividerType::MyFriend));
    Packet::StudyMember::MyFriendReq(
        page, SortType::Descending,
        {this, m_pages.latest([this, leftOut = FriendDeletions::mark()](const MyFriendAckPtr& ack) {
             m_isPaging = false;
             if (!ack)
                 return;
             if (addFriends(ack, leftOut))
                 OnScrolledToEnd();
             else if (const int first = m_rows.lookAgain(m_list.sectionSize(DividerType::MyFriend), *ack->friendCount))
                 lookAgain(first);
         })});
}

/// A friend who signs in while the learner pages rises to the top, above the friends shown, and one who parts from the
/// learner elsewhere moves those after them a place up, so that the next page passes one over. A list that has come to
/// its end with fewer friends than the server counts goes through its pages once more and puts each friend that it
/// lacks where they go among the most recently seen first: above the first friend shown who was seen before them.
void Popup_UGUI_Friends::lookAgain(int page) {
    FriendDeletions::lookAgain(page, {.popup = this,
                                      .pages = m_pages,
                                      .isPaging = m_isPaging,
                                      .users = m_list,
                                      .sort = SortType::Descending,
                                      .shown = [this]() -> std::optional<qsizetype> {
                                          if (!m_list.hasDivider(DividerType::MyFriend))
                                              return std::nullopt;
                                          return m_list.sectionSize(DividerType::MyFriend);
                                      },
                                      .insert =
                                          [this](const auto& item) {
                                              int row = m_list.rowOf(DividerType::MyFriend) + 1;
                                              const int end = row + m_list.sectionSize(DividerType::MyFriend);
                                              while (row < end && m_list.at(row)->minutesAgo() <= item->latestLoginTime)
                                                  ++row;
                                              m_list.insert(row).InitMyFriend(*item);
                                          },
                                      .changed = [this] { emit changed(); }});
}

void Popup_UGUI_Friends::OnClickRank() {
    Popup_UGUI_FriendsRanking::Create();
}

void Popup_UGUI_Friends::OnClickAddFriends() {
    Popup_UGUI_FriendsInvite::Create();
}

void Popup_UGUI_Friends::OnClickBlock() {
    Popup_UGUI_FriendsBlocked::Create();
}

void Popup_UGUI_Friends::OnClickSearchFriends() {
    PopupCreator::CreatePopup<Popup_UGUI_FriendsSearch>();
}

void Popup_UGUI_Friends::showCount() {
    m_friendCountText = format("{0}/{1}", m_friendCount, m_mostFriends);
}

void Popup_UGUI_Friends::removeFriend(const QByteArray& userGUID) {
    m_list.removeMember(userGUID);
    m_friendCount = std::max(0, m_friendCount - 1);
    showCount();
    emit changed();
}

/// The server ends a blocked learner's request with the block, and leaves them out of those it recommends.
void Popup_UGUI_Friends::dropBlocked(const QByteArray& userGUID) {
    const int asking = m_list.sectionSize(DividerType::Accept);
    m_list.removeMember(userGUID);
    if (m_list.sectionSize(DividerType::Accept) < asking)
        FriendRequests::lowerRequestCount();
    emit changed();
}

/// Whether there are friends to manage is the server's count, not what the list holds.
void Popup_UGUI_Friends::OnClickManage() {
    if (m_friendCount > 0)
        Popup_UGUI_FriendsManage::Create();
    else
        Popup_ToastMessage::show(StringTable::GetString("msg_system_manage_friends"));
}
