#pragma once

#include "core/LatestAnswer.h"
#include "core/PagedRows.h"
#include "profile/NotificationsBadgeControl1.h"
#include "social/friends/UserListItem.h"
#include "social/mail/MailListItem.h"
#include "social/mail/MailPorts.h"
#include "social/posts/BoardListItem.h"
#include "ui/popup/PopupBase.h"

#include <QSet>

namespace ThPacket::Board {
struct FriendNewsAck;
struct PushMessageListAck;
} // namespace ThPacket::Board
namespace ThPacket::MailBox {
struct MailListAck;
}

/// The base of the mailbox's pages: each is set up the first time its tab is chosen.
class MailBoxPage : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(bool loading MEMBER m_loading NOTIFY changed)
public:
    using QObject::QObject;

    bool IsInit = false;
    std::shared_ptr<ThPacket::Message> InitialResource;

    virtual void Init() {}

signals:
    void changed();

protected:
    bool m_loading = false;
    LatestAnswer m_answers; ///< Only the answer to the last request is taken.
};

/// The learner's mails, with their balances of rubies and gold keys above them.
class MailBoxMailPage : public MailBoxPage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the mailbox makes it")
    Q_PROPERTY(MailList* mails READ mails CONSTANT)
    Q_PROPERTY(int rubies MEMBER m_rubies NOTIFY changed)
    Q_PROPERTY(int goldKeys MEMBER m_goldKeys NOTIFY changed)
    /// Whether a change of the counts counts up to them.
    Q_PROPERTY(bool counting MEMBER m_counting NOTIFY changed)
public:
    /// The most mail that the server lists at once.
    static constexpr int MailsListed = 100;

    using MailBoxPage::MailBoxPage;

    void Init() override;
    void DeleteMail(const ThPacket::MailBox::MailItemPtr& mail);
    void SetRuby(int count, bool tween);
    void SetGoldkey(int count, bool tween);
    bool isEmpty() const { return m_mails.size() == 0; }

    MailList* mails() { return &m_mails; }

    /// Home's mail tally as the list that the mailbox opens with was asked for.
    MailTally InitialTally;

signals:
    void emptied();

private:
    void askForMails();
    /// `asked` is home's mail tally as the list was asked for.
    void LoadData(const std::shared_ptr<ThPacket::MailBox::MailListAck>& ack, const MailTally& asked);

    MailList m_mails{this};
    /// Whether the last list held as much as the server lists at once.
    bool m_isListFull = false;
    /// The mails taken while the page has been open.
    QSet<QByteArray> m_taken;
    int m_rubies = 0;
    int m_goldKeys = 0;
    bool m_counting = false;
};

/// What the learner's friends did, a page at a time.
class MailBoxFriendsNewsPage : public MailBoxPage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the mailbox makes it")
    Q_PROPERTY(UserList* news READ news CONSTANT)
public:
    using MailBoxPage::MailBoxPage;

    void Init() override;
    Q_INVOKABLE void OnScrolledToEnd();
    Q_INVOKABLE void OnClickDeleteAll();

    UserList* news() { return &m_news; }

private:
    void RequestData();
    void LoadData(const std::shared_ptr<ThPacket::Board::FriendNewsAck>& ack);

    UserList m_news{this};
    QList<std::shared_ptr<ThPacket::Board::FriendNewsItem>> m_Datas;
    ShownIds<QByteArray> m_shown;
    int m_Page = 1;
    int m_ItemCountInCurPage = 0;
};

/// The team's announcements, which learners like and comment on.
class MailBoxGMMessagePage : public MailBoxPage {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the mailbox makes it")
    Q_PROPERTY(PostList* posts READ posts CONSTANT)
public:
    using MailBoxPage::MailBoxPage;

    void Init() override;
    Q_INVOKABLE void OnScrolledToEnd();

    PostList* posts() { return &m_posts; }

private:
    void RequestData();
    void LoadData(const std::shared_ptr<ThPacket::Board::PushMessageListAck>& ack);

    PostList m_posts{PostKind::Notice, 200, this};
    ShownIds<QByteArray> m_shown;
    int m_Page = 1;
    int m_ItemCountInCurPage = 0;
};

/// The mailbox: mail, friends' news and the team's announcements, a tab each.
class Popup_UGUI_MailBox : public PopupBaseImpl, public SingletonPopupBase<Popup_UGUI_MailBox> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int tab MEMBER m_CurrentIndex NOTIFY changed)
    Q_PROPERTY(MailBoxMailPage* mailPage READ mailPage CONSTANT)
    Q_PROPERTY(MailBoxFriendsNewsPage* newsPage READ newsPage CONSTANT)
    Q_PROPERTY(MailBoxGMMessagePage* noticePage READ noticePage CONSTANT)
    Q_PROPERTY(NotificationsBadgeControl1* noticeBadge READ noticeBadge CONSTANT)
public:
    enum Tab { Mail = 0, FriendNews = 1, Notice = 2 };

    /// With the mail list that home asked for, or with none, which the page then asks for itself.
    /// `asked` is home's mail tally as `mails` was asked for.
    static void Open(int tab, const std::shared_ptr<ThPacket::MailBox::MailListAck>& mails = nullptr,
                     const MailTally& asked = {});
    void Init(int index);
    Q_INVOKABLE void OnClickTab(int index);

    MailBoxMailPage* mailPage() { return &m_mail; }
    MailBoxFriendsNewsPage* newsPage() { return &m_news; }
    MailBoxGMMessagePage* noticePage() { return &m_notice; }
    NotificationsBadgeControl1* noticeBadge() { return &m_noticeBadge; }
    void SetNoticeBadge(bool on) { m_noticeBadge.Init(on); }

signals:
    void changed();

private:
    void InitInstance() override;
    MailBoxPage* page(int index);

    MailBoxMailPage m_mail{this};
    MailBoxFriendsNewsPage m_news{this};
    MailBoxGMMessagePage m_notice{this};
    NotificationsBadgeControl1 m_noticeBadge{this};
    int m_CurrentIndex = -1;
};
