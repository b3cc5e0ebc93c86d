#pragma once

#include "core/PagedRows.h"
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

    /// A list of news as it grows a page at a time: its cells, its records and the news that it shows already.
    struct NewsRows {
        UserList& cells;
        QList<std::shared_ptr<ThPacket::Board::FriendNewsItem>>& records;
        ShownIds<QByteArray>& shown;
    };
    /// How many news a page brought, and how many of them the list did not show yet.
    struct Arrived {
        int count = 0;
        int added = 0;
        /// The page came full of news shown already: the list, which cannot scroll further, asks for the next itself.
        bool wantsNext() const { return count > 0 && added == 0; }
    };
    /// Adds the news of a page that the list does not show yet; news that came in above since the last page pushed
    /// those it shows down into this one.
    static Arrived AppendNews(const NewsRows& rows, const std::shared_ptr<ThPacket::Board::FriendNewsAck>& page);
    /// What tells a news from another: its own id, or from a server that sends none, all that it says.
    static QByteArray keyOf(const ThPacket::Board::FriendNewsItem& news);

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
    ShownIds<QByteArray> m_shown;
    int m_Page = 1;
    int m_ItemCount = 0;
    bool m_IsLoading = false;
    bool m_alwaysOpen = true;
};
