#pragma once

#include "engine/Routine.h"
#include "profile/NotificationsBadgeControl1.h"
#include "social/friends/UserListItem.h"

class PopupBaseImpl;

/// The learner's conversations, one row for each other learner, asked for again every few seconds while shown. The
/// tab's badge counts the unread lines.
class MyInfoChatList : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the user-info popup makes it")
    Q_PROPERTY(UserList* rooms READ rooms CONSTANT)
    Q_PROPERTY(NotificationsBadgeControl1* badge READ badge CONSTANT)
    Q_PROPERTY(bool loading MEMBER m_loading NOTIFY changed)
public:
    static constexpr double AskEvery = 10;

    explicit MyInfoChatList(PopupBaseImpl* screen);

    /// The tab is shown: an empty list, and the server's at once.
    void Init();
    /// The tab is hidden.
    void Stop();
    void InitChattingBadge(int newCount) { m_badge.Init(newCount); }
    void RequestData();

    UserList* rooms() { return &m_rooms; }
    NotificationsBadgeControl1* badge() { return &m_badge; }

signals:
    void changed();
    void holdScroll();
    void restoreScroll();

private:
    Routine asking();
    void LoadData(const QList<ChattingRoomInfoPtr>& rooms);

    const PopupBaseImpl* m_screen;
    UserList m_rooms{this};
    NotificationsBadgeControl1 m_badge{this};
    QList<ChattingRoomInfoPtr> m_datas;
    bool m_loading = false;
    Routine m_asking;
};
