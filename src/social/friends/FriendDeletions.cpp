#include "social/friends/FriendDeletions.h"

#include "net/NormalPacket.h"
#include "operations/StudyMember.h"
#include "social/friends/Popup_UGUI_Friends.h"
#include "social/friends/Popup_UGUI_FriendsSearch.h"

namespace {

template <class List>
void askForMore(List* list) {
    if (list && list->shownFriends() == 0 && list->friendCount() > 0)
        list->OnScrolledToEnd();
}

} // namespace

bool FriendDeletions::Mark::covers(const QByteArray& userGUID) const {
    return m_onTheWay.contains(userGUID) ||
           (FriendDeletions::Exists() && FriendDeletions::Instance().m_lastMade.value(userGUID) > m_made);
}

void FriendDeletions::send(const QByteArray& userGUID) {
    forgetOtherSessions();
    ++m_onTheWay[userGUID];
    m_lastMade[userGUID] = ++m_made;
    // A refusal settles it as well: nothing more will come of it.
    const Callback<> settled(this, [this, userGUID, session = m_session] {
        if (session == m_session)
            settle(userGUID);
    });
    Packet::StudyMember::FriendDeleteNtf(userGUID, settled, settled);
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

void FriendDeletions::forgetOtherSessions() {
    const int session = NormalPacket::Instance().session();
    if (std::exchange(m_session, session) != session)
        m_onTheWay.clear();
}

void FriendDeletions::refill() {
    forgetOtherSessions();
    if (!m_onTheWay.isEmpty())
        return;
    askForMore(Popup_UGUI_FriendsManage::Instance());
    askForMore(Popup_UGUI_Friends::Instance());
}
