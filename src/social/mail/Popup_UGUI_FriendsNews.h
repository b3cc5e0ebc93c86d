#pragma once

#include "social/friends/UserListItem.h"
#include "ui/popup/PopupBase.h"

namespace ThPacket::Board {
struct FriendNewsAck;
}

/// The friends' news that the learner has not seen, shown on arrival at home, a page at a time, with the choice of
/// whether it opens by itself.
class Popup_UGUI_FriendsNews : public PopupBaseImpl, public SingletonPopupBase<Popup_UGUI_FriendsNews> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UserList* news READ news CONSTANT)
    Q_PROPERTY(bool alwaysOpen MEMBER m_alwaysOpen NOTIFY changed)
    Q_PROPERTY(bool loading MEMBER m_IsLoading NOTIFY changed)
public:
    /// On arrival at home: when the server says there is news and the learner has not switched the popup off, asks
    /// for the first page of unread news and queues the popup if it holds any.
    static void OfferOnArrival();
    /// Whether the account's option, which Settings shows too, lets it open by itself.
    static bool OpensByItself();

    /// Adds a page's news to a list of cells and to its records; gives how many came.
    static int AppendNews(UserList& cells, QList<std::shared_ptr<ThPacket::Board::FriendNewsItem>>& records,
                          const std::shared_ptr<ThPacket::Board::FriendNewsAck>& page);

    void Init();
    Q_INVOKABLE void OnScrolledToEnd();
    Q_INVOKABLE void OnToggleAlwaysOpen(bool isOn);

    UserList* news() { return &m_news; }

signals:
    void changed();

private:
    static void TakeOverDeviceChoice();
    void InitInstance() override;
    void LoadData(const std::shared_ptr<ThPacket::Board::FriendNewsAck>& ack);

    UserList m_news{this};
    QList<std::shared_ptr<ThPacket::Board::FriendNewsItem>> m_Datas;
    int m_Page = 1;
    int m_ItemCount = 0;
    bool m_IsLoading = false;
    bool m_alwaysOpen = true;
};
