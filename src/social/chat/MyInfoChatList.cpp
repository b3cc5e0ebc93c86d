/*
 * Keeps a list of chat rooms current by asking the server in a loop and turning each answer into
 * rows and an unread total. Init empties the rows and starts the loop, Stop ends it, and
 * RequestData hands an answer that arrived to LoadData. There the answer is compared with the one
 * before, so that rows are rebuilt only when something other than the elapsed time differs.
 */
#include "social/chat/MyInfoChatList.h"

#include "engine/InSight.h"
#include "operations/StudyMember.h"
#include "protocol/Common.h"
#include "protocol/StudyMember.h"
#include "social/chat/Popup_UGUI_Chatroom.h"
#include "ui/popup/PopupBase.h"

namespace {

/// Another partner, last line or unread count is another list, which is drawn again.
bool isSame(const QList<ChattingRoomInfoPtr>& held, const QList<ChattingRoomInfoPtr>& coming) {
    return std::ranges::equal(held, coming, [](const ChattingRoomInfoPtr& one, const ChattingRoomInfoPtr& other) {
        return one->memberItem.ptr() && other->memberItem.ptr() &&
               one->memberItem->userGUID == other->memberItem->userGUID && one->message == other->message &&
               one->newCount == other->newCount;
    });
}

} // namespace

MyInfoChatList::MyInfoChatList(PopupBaseImpl* screen) : QObject(screen), m_screen(screen) {}

void MyInfoChatList::Init() {
    m_datas.clear();
    m_rooms.clear();
    m_loading = true;
    emit changed();
    if (!m_asking.isRunning())
        m_asking = asking();
}

void MyInfoChatList::Stop() {
    m_asking.stop();
}

Routine MyInfoChatList::asking() {
    for (;;) {
        RequestData();
        co_await seconds(AskEvery);
        co_await inSight();
    }
}

void MyInfoChatList::RequestData() {
    Packet::StudyMember::ChattingRoomListReq({this, [this](const auto& ack) {
                                                  // Cleared before the answer is looked at, so a
                                                  // request that brings none also ends the loading
                                                  // state and leaves the rows as they were.
                                                  m_loading = false;
                                                  emit changed();
                                                  if (ack)
                                                      LoadData(*ack->infoList);
                                              }});
}

void MyInfoChatList::LoadData(const QList<ChattingRoomInfoPtr>& rooms) {
    // A room without a member never compares equal, so past this test no room was skipped and row
    // n belongs to room n in both lists.
    if (isSame(m_datas, rooms) && !rooms.isEmpty() == (m_rooms.size() > 0)) {
        // The rows stand as they are; only how long ago each last line came moves on.
        for (int row = 0; row < m_rooms.size(); ++row)
            m_rooms.at(row)->SetTime(rooms.at(row)->elapsedMinute);
        m_datas = rooms;
        return;
    }
    m_datas = rooms;
    // Goes out before the rows are cleared, while there is still a scroll position to hold.
    emit holdScroll();
    m_rooms.clear();
    int unread = 0;
    for (const ChattingRoomInfoPtr& room : rooms) {
        if (!room->memberItem.ptr())
            continue;
        UserListItem& cell = m_rooms.add();
        cell.InitChat(*room);
        const MemberItemPtr member = room->memberItem.ptr();
        cell.onCell = {this, [this, member] { Popup_UGUI_Chatroom::Create(member, m_screen); }};
        unread += room->newCount;
    }
    // Rooms skipped above add nothing: rows with 2, 0 and 3 unread give 5.
    m_badge.Init(unread);
    emit restoreScroll();
}
