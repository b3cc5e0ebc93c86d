/*
 * Holds the state that the ready popup offers to QML: ReadyLearningUI for the card and its room,
 * and within it ReadyLearningFriendRoomUI for the partner. Texts and flags are properties that
 * share one changed() signal per class. The picture, bookmark, gauges and similar controls are
 * members handed out as constant pointers, and are refilled in place rather than replaced.
 */
#pragma once

#include "avatar/MixAvatarController.h"
#include "cards/BookmarkControl.h"
#include "cards/DownloadCardRawImage.h"
#include "courses/start/StageGauges.h"
#include "profile/NotificationsBadgeControl1.h"
#include "profile/Portrait.h"
#include "protocol/Forward.h"

struct Card;

/// The ready popup's panel about the partner of a friend room.
class ReadyLearningFriendRoomUI : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Portrait* portrait READ portrait CONSTANT)
    Q_PROPERTY(MixAvatarController* avatar READ avatar CONSTANT)
    Q_PROPERTY(QString groupName MEMBER m_groupName NOTIFY changed)
    Q_PROPERTY(QString name MEMBER m_name NOTIFY changed)
    Q_PROPERTY(int turn MEMBER m_turn NOTIFY changed)
    Q_PROPERTY(QString message MEMBER m_message NOTIFY changed)
    Q_PROPERTY(NotificationsBadgeControl1* chatBadge READ chatBadge CONSTANT)
    Q_PROPERTY(bool hasSettings MEMBER m_hasSettings NOTIFY changed)
    Q_PROPERTY(bool filled MEMBER m_filled NOTIFY changed)
public:
    // Sets the fields first and sends changed() last. `card` is kept because OnClickSettings needs
    // its course and index later.
    void Init(ContentsType contentsType, const ThPacket::InRoom::FriendRoomInfoAck& friendRoomInfo,
              std::shared_ptr<Card> card);

    /// Until the next Init, shows no partner: a popup opened again for another room must not show the one before.
    void Clear();

    Q_INVOKABLE void OnClickSettings();
    Q_INVOKABLE void OnClickChatting();

    // This and the next two getters return addresses of members: the pointers live as long as the
    // panel, and a caller must not delete them.
    Portrait* portrait() { return &m_portrait; }
    MixAvatarController* avatar() { return &m_avatar; }
    NotificationsBadgeControl1* chatBadge() { return &m_chatBadge; }

signals:
    void changed();

private:
    Portrait m_portrait;
    MixAvatarController m_avatar;
    // Null until the first Init; Clear leaves it in place.
    MemberItemPtr m_partner;
    std::shared_ptr<Card> m_card;
    QString m_groupName;
    QString m_name;
    int m_turn = 0;
    QString m_message;
    NotificationsBadgeControl1 m_chatBadge;
    // True from an Init until the next Clear. It guards the other fields, which keep their old
    // values after Clear.
    bool m_filled = false;
    bool m_hasSettings = false;
};

/// What the ready popup shows: the card about to be studied, and the panel of its room.
class ReadyLearningUI : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Room room MEMBER m_room NOTIFY changed)
    Q_PROPERTY(QString title MEMBER m_title NOTIFY changed)
    Q_PROPERTY(QString courseName MEMBER m_courseName NOTIFY changed)
    Q_PROPERTY(QString cardNumber MEMBER m_cardNumber NOTIFY changed)
    Q_PROPERTY(bool isImageCard MEMBER m_isImageCard NOTIFY changed)
    Q_PROPERTY(QString word MEMBER m_word NOTIFY changed)
    Q_PROPERTY(QString interpretation MEMBER m_interpretation NOTIFY changed)
    Q_PROPERTY(QString keyExpression MEMBER m_keyExpression NOTIFY changed)
    Q_PROPERTY(int combo MEMBER m_combo NOTIFY changed)
    Q_PROPERTY(bool reviewsWrongCards MEMBER m_reviewsWrongCards NOTIFY changed)
    Q_PROPERTY(bool hasWrongCards MEMBER m_hasWrongCards NOTIFY changed)
    Q_PROPERTY(RawImage* picture READ picture CONSTANT)
    Q_PROPERTY(BookmarkControl* bookmark READ bookmark CONSTANT)
    Q_PROPERTY(StageGauges* gauges READ gauges CONSTANT)
    Q_PROPERTY(ReadyLearningFriendRoomUI* friendRoom READ friendRoom CONSTANT)
public:
    /// Assessment is the classroom of a course whose cards have all been collected.
    enum class Room { Classroom, Assessment, Review, Friend };
    // Makes the enum's values known to the meta-object system, so that QML can use them by name.
    Q_ENUM(Room)

    void Init(ContentsType contentsType, RoomType roomType, const BasicCardInfoPtr& cardInfo,
              std::shared_ptr<Card> card, bool existWrongCard);
    // Call this after Init. It passes on the card that Init kept, and Init empties the friend
    // panel, so the reverse order would lose the partner.
    void InitFriendRoomUI(ContentsType contentsType, const ThPacket::InRoom::FriendRoomInfoAck& ack);

    Q_INVOKABLE void OnClickFree();

    RawImage* picture() { return &m_picture; }
    BookmarkControl* bookmark() { return &m_bookmark; }
    StageGauges* gauges() { return &m_gauges; }
    ReadyLearningFriendRoomUI* friendRoom() { return &m_friendRoom; }

signals:
    void changed();

private:
    void initRoomPanel(RoomType roomType);

    ContentsType m_ContentsType{};
    std::shared_ptr<Card> m_card;
    // Worked out from the room type and the course's progress, so it can differ from the room type
    // alone: a classroom visit shows as Assessment once all Study cards are obtained.
    Room m_room = Room::Classroom;
    QString m_title;
    QString m_courseName;
    QString m_cardNumber;
    bool m_isImageCard = true;
    QString m_word;
    QString m_interpretation;
    // Has text only in Room::Classroom; the other three rooms leave it empty.
    QString m_keyExpression;
    int m_combo = 0;
    // True only in the review room of a vocabulary-only course, where one Study gauge replaces the
    // usual four.
    bool m_reviewsWrongCards = false;
    bool m_hasWrongCards = false;
    DownloadCardRawImage m_picture;
    BookmarkControl m_bookmark;
    // Starts with the Study gauge standing. A classroom's first Init then fills that same gauge,
    // and the list of gauges does not change.
    StageGauges m_gauges{StageGauges::Before::Study};
    ReadyLearningFriendRoomUI m_friendRoom;
};
