/*
 * Numbers each deletion of a friend as it is sent and counts those not yet done with, so that a
 * page of friends can leave out whoever was being deleted. `mark` has to be taken as the page is
 * asked for, and is consulted when the answer comes. `settle` leads through `refill` to `allTaken`
 * once nothing is on its way.
 */
#include "social/friends/FriendDeletions.h"

#include "core/LatestAnswer.h"
#include "core/PagedRows.h"
#include "net/NormalPacket.h"
#include "operations/StudyMember.h"
#include "protocol/StudyMember.h"
#include "social/friends/UserListItem.h"

#include <algorithm>

bool FriendDeletions::Mark::covers(const QByteArray& userGUID) const {
    // A friend with no deletion on record has number 0, which exceeds no mark. A mark taken at 3
    // covers a friend whose deletion became number 4, even if it is settled before the page comes.
    return m_onTheWay.contains(userGUID) ||
           (FriendDeletions::Exists() && FriendDeletions::Instance().m_lastMade.value(userGUID) > m_made);
}

void FriendDeletions::send(const QByteArray& userGUID) {
    forgetOtherSessions();
    // Counted rather than flagged: of two deletions of one friend, the first to be done with
    // leaves 1, and the friend is still covered.
    ++m_onTheWay[userGUID];
    m_lastMade[userGUID] = ++m_made;
    // Taken, refused or given up: nothing more will come of it.
    Packet::StudyMember::FriendDeleteNtf(userGUID, {this, [this, userGUID, session = m_session] {
                                                        // An answer from an earlier session would otherwise
                                                        // take one off a deletion sent in this one.
                                                        if (session == m_session)
                                                            settle(userGUID);
                                                    }});
}

FriendDeletions::Mark FriendDeletions::mark() {
    Mark mark;
    if (!Exists())
        return mark;
    FriendDeletions& deletions = Instance();
    deletions.forgetOtherSessions();
    for (auto it = deletions.m_onTheWay.begin(); it != deletions.m_onTheWay.end(); ++it)
        mark.m_onTheWay.insert(it.key());
    mark.m_made = deletions.m_made;
    return mark;
}

void FriendDeletions::settle(const QByteArray& userGUID) {
    if (const auto it = m_onTheWay.find(userGUID); it != m_onTheWay.end() && --*it <= 0)
        m_onTheWay.erase(it);
    refill();
}

// `m_made` keeps counting when the hashes are cleared: begun again at 1, new deletions would fall
// below marks taken earlier and go uncovered.
void FriendDeletions::forgetOtherSessions() {
    const int session = NormalPacket::Instance().session();
    if (std::exchange(m_session, session) != session) {
        m_onTheWay.clear();
        m_lastMade.clear();
    }
}

void FriendDeletions::refill() {
    forgetOtherSessions();
    if (m_onTheWay.isEmpty())
        emit allTaken();
}

bool FriendDeletions::takePage(const ThPacket::StudyMember::MyFriendAck& page, const Mark& leftOut,
                               const UserList& list, RisingRows& rows, int total,
                               const std::function<void(const FriendItemPtr&)>& add) {
    int fresh = 0;
    bool dropped = false;
    for (const FriendItemPtr& item : *page.friendItems) {
        if (list.find(item->memberItem->userGUID))
            continue;
        ++fresh; // a friend deleted meanwhile was new to the list all the same
        if (leftOut.covers(item->memberItem->userGUID)) {
            dropped = true;
            continue;
        }
        add(item);
    }
    // With 20 friends, 5 of them held and 2 covered, `fresh` is 15 though only 13 were added.
    if (rows.arrived(int(page.friendItems->size()), fresh, total))
        return true;
    if (dropped)
        Instance().refill();
    return false;
}

int FriendDeletions::covered(const ThPacket::StudyMember::MyFriendAck& page, const Mark& leftOut) {
    return int(std::ranges::count_if(
        *page.friendItems, [&](const FriendItemPtr& item) { return leftOut.covers(item->memberItem->userGUID); }));
}

void FriendDeletions::lookAgain(int page, const SecondPass& pass) {
    pass.isPaging = true;
    Packet::StudyMember::MyFriendReq(
        page, pass.sort, {pass.popup, pass.pages.latest([page, pass, leftOut = mark()](const auto& ack) {
                              // Cleared before the checks, so that a failed answer does not leave
                              // the list barred from paging.
                              pass.isPaging = false;
                              if (!ack || !pass.shown())
                                  return;
                              for (const FriendItemPtr& item : *ack->friendItems) {
                                  const QByteArray& guid = item->memberItem->userGUID;
                                  if (!pass.users.find(guid) && !leftOut.covers(guid))
                                      pass.insert(item);
                              }
                              pass.changed();
                              // `shown` is called again so that the friends just inserted count. A
                              // `next` of 0 ends the pass.
                              if (const int next = RisingRows::lookAgainAfter(
                                      page, ack->friendItems->size(), pass.shown().value_or(0), *ack->friendCount))
                                  lookAgain(next, pass);
                          })});
}
