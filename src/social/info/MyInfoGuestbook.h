#pragma once

#include "avatar/MixAvatarController.h"
#include "core/LatestAnswer.h"
#include "core/PagedRows.h"
#include "profile/Portrait.h"
#include "social/info/UserInfoData.h"
#include "social/posts/BoardListItem.h"

class PopupBaseImpl;

namespace ThPacket::Board {
struct GuestBookAck;
struct GuestBookItem;
} // namespace ThPacket::Board

/// The guestbook tab of a profile: for another learner, their header and what the learner can do about them; for
/// everyone, the posts that visitors wrote, a page at a time, and a box to write one.
class MyInfoGuestbook : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the user-info popup makes it")
    Q_PROPERTY(bool isMe READ isMe NOTIFY changed)
    Q_PROPERTY(Portrait* portrait READ portrait CONSTANT)
    Q_PROPERTY(MixAvatarController* avatar READ avatar CONSTANT)
    Q_PROPERTY(QString nickname READ nickname NOTIFY changed)
    Q_PROPERTY(QString groupName READ groupName NOTIFY changed)
    Q_PROPERTY(QString mention READ mention NOTIFY changed)
    Q_PROPERTY(QString mentionCount MEMBER m_mentionCount NOTIFY changed)
    /// The equipped wallpaper's picture; empty for none.
    Q_PROPERTY(QString wallpaper MEMBER m_wallpaper NOTIFY changed)
    Q_PROPERTY(QString levelText MEMBER m_levelText NOTIFY changed)
    Q_PROPERTY(QString levelPercent MEMBER m_levelPercent NOTIFY changed)
    Q_PROPERTY(float levelFraction MEMBER m_levelFraction NOTIFY changed)
    Q_PROPERTY(bool showsAddFriend MEMBER m_showsAddFriend NOTIFY changed)
    Q_PROPERTY(bool showsBlock MEMBER m_showsBlock NOTIFY changed)
    Q_PROPERTY(bool isFriend MEMBER m_isFriend NOTIFY changed)
    Q_PROPERTY(bool showsPost MEMBER m_showsPost NOTIFY changed)
    Q_PROPERTY(bool showsTogetherStudy MEMBER m_showsTogetherStudy NOTIFY changed)
    Q_PROPERTY(bool showsJoinGroup MEMBER m_showsJoinGroup NOTIFY changed)
    Q_PROPERTY(bool mayWrite READ mayWrite NOTIFY changed)
    Q_PROPERTY(PostList* posts READ posts CONSTANT)
    Q_PROPERTY(bool loading MEMBER m_isLoading NOTIFY changed)
public:
    static constexpr int PostLimit = 80;
    static constexpr int MentionLimit = 100;

    explicit MyInfoGuestbook(PopupBaseImpl* screen);

    void Init(const UserInfoDataPtr& userInfo);
    void RefreshData();

    Q_INVOKABLE void OnScrolledToEnd();
    Q_INVOKABLE void OnSubmitPost(const QString& text);
    Q_INVOKABLE void OnClickPost();
    /// A touch on the locked box says why it is locked.
    Q_INVOKABLE void OnClickPostWarning();
    Q_INVOKABLE void OnClickAddFriend();
    Q_INVOKABLE void OnClickTogetherStudy();
    Q_INVOKABLE void OnClickJoinGroup();
    Q_INVOKABLE void OnClickChat();
    Q_INVOKABLE void OnClickBanFriend();
    Q_INVOKABLE void OnClickFriends();
    Q_INVOKABLE void OnClickReport();

    bool isMe() const { return m_userInfo && m_userInfo->IsMe; }
    /// Whether the learner may write here.
    bool mayWrite() const;
    Portrait* portrait() { return &m_portrait; }
    MixAvatarController* avatar() { return &m_avatar; }
    QString nickname() const;
    QString groupName() const;
    QString mention() const { return m_userInfo ? m_userInfo->Mention : QString(); }
    PostList* posts() { return &m_posts; }

    /// "Lv.{0}" and the part of the level reached, cut to one decimal: 0.99999 is 99.9, not 100.0.
    static QString percentText(float fraction);

signals:
    void changed();
    /// The post shows in the guestbook: the box empties.
    void posted();

private:
    void askToBlock();
    void RequestData();
    void LoadData(const std::shared_ptr<ThPacket::Board::GuestBookAck>& ack);
    void OnDelete(const BoardListItem* cell);
    bool isBlocked() const;
    /// Written by the learner signed in.
    static bool isByMe(const ThPacket::Board::GuestBookItem& item);
    /// Written by the learner signed in, with the id by which a sent post is known again.
    static bool isOwn(const ThPacket::Board::GuestBookItem& item);
    void checkPosted(const QList<std::shared_ptr<ThPacket::Board::GuestBookItem>>& items);

    UserInfoDataPtr m_userInfo;
    const PopupBaseImpl* m_screen;
    Portrait m_portrait{this};
    MixAvatarController m_avatar{this};
    PostList m_posts{PostKind::Guestbook, PostLimit, this};
    QString m_mentionCount;
    QString m_wallpaper;
    QString m_levelText;
    QString m_levelPercent;
    float m_levelFraction = 0;
    bool m_showsAddFriend = false;
    /// The learner whose friend request is on its way: a second would find the two friends already, or ask twice. The
    /// page may meanwhile turn to another learner, who may be asked at once.
    QByteArray m_askingFriend;
    bool m_showsBlock = false;
    bool m_isFriend = false;
    bool m_showsPost = false;
    bool m_showsTogetherStudy = false;
    bool m_showsJoinGroup = false;
    PagedRows m_rows;
    ShownIds<QByteArray> m_shown;
    bool m_isLoading = false;
    LatestAnswer m_pages; ///< Only the page asked for last is taken.
    bool m_reported = false;
    /// The next first page tells whether the post just sent was kept.
    bool m_checksPost = false;
    /// The post sent, told from the learner's own posts seen here before.
    SentWriting m_sent;
};
