#pragma once

#include "avatar/MixAvatarController.h"
#include "cards/CardDescriptionControl.h"
#include "cards/CardPlayerSoundController.h"
#include "collection/MyCardPage.h"
#include "engine/Routine.h"
#include "profile/ProfileGroup.h"
#include "ui/popup/PopupBase.h"

#include <QAbstractListModel>

struct Card;

/// After a lesson in a friend room: the learner sends one of the lesson's cards to the friend, with a short note,
/// and goes on to the next friend room or home.
class Popup_UGUI_SendCard : public PopupBaseImpl, public SingletonPopupBase<Popup_UGUI_SendCard> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QAbstractItemModel* cards READ cards CONSTANT)
    Q_PROPERTY(CardDescriptionControl* description READ description CONSTANT)
    Q_PROPERTY(int centredIndex MEMBER CenterdIndex NOTIFY changed)
    Q_PROPERTY(ProfileGroup* profile READ profile CONSTANT)
    Q_PROPERTY(MixAvatarController* avatar READ avatar CONSTANT)
    Q_PROPERTY(int turn MEMBER m_turn NOTIFY changed)
    Q_PROPERTY(bool goesOn READ goesOn NOTIFY changed)
    Q_PROPERTY(bool sending MEMBER m_isSending NOTIFY changed)
    Q_PROPERTY(int longestNote READ longestNote CONSTANT)
public:
    using CardPtr = std::shared_ptr<Card>;
    static constexpr int LongestNote = 40;

    /// Looks for the next friend room first when the learner studies them in a row.
    static void Create(const QList<BasicCardInfoPtr>& cardInfos, const QList<CardPtr>& cards);
    void Init(const QList<BasicCardInfoPtr>& cardInfos, const QList<CardPtr>& cards, const RoomInfoPtr& nextRoom);

    Q_INVOKABLE void OnCenter(int index);
    Q_INVOKABLE void OnClickCard(int index);
    /// Sends once: a second tap, or the back key while the card flies, does nothing.
    Q_INVOKABLE void OnClickSend(const QString& note);
    Q_INVOKABLE void setNote(const QString& note) { m_note = note; }
    /// The back key sends too.
    void OnClickClose() override { OnClickSend(m_note); }

    bool goesOn() const;
    static int longestNote() { return LongestNote; }
    QAbstractItemModel* cards();
    CardDescriptionControl* description() { return &m_description; }
    ProfileGroup* profile() { return &m_profile; }
    MixAvatarController* avatar() { return &m_avatar; }

signals:
    void changed();
    void thrown();

private:
    void InitInstance() override;
    void OnDestroy() override;
    /// Where the card is: the answer to it, or why none was asked for.
    enum class Sent { Waiting, Taken, Refused, Nothing, NoRoom, RoomGone };
    Routine send();
    void NextFriend();
    Routine PlaySound();

    class Cells;
    Cells* m_cells = nullptr;
    CardDescriptionControl m_description{this};
    CardPlayerSoundController m_sounds{this};
    ProfileGroup m_profile{this};
    MixAvatarController m_avatar{this};
    QList<CardPtr> m_CardList;
    QList<BasicCardInfoPtr> m_CardInfoList;
    RoomInfoPtr m_NextFriendRoomInfo;
    Routine m_sending;
    Routine m_playing;
    QString m_friendName;
    QString m_note;
    int CenterdIndex = -1;
    int m_turn = 0;
    bool m_isSending = false;
    Sent m_sent = Sent::Waiting;
};

/// The card that was sent into a friend room, shown as its next lesson starts.
class Popup_SendedCardDetail : public PopupBaseImpl, public SingletonPopupBase<Popup_SendedCardDetail> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString courseName MEMBER m_courseName NOTIFY changed)
    Q_PROPERTY(int cardIndex MEMBER m_cardIndex NOTIFY changed)
    Q_PROPERTY(MyCardListItem* cell READ cell NOTIFY changed)
    Q_PROPERTY(CardDescriptionControl* description READ description CONSTANT)
    Q_PROPERTY(QString note MEMBER m_note NOTIFY changed)
public:
    /// Opens once the card has loaded, over `from` unless the learner has gone back out of it meanwhile, and tells
    /// `settled` of the popup, or of none when there is no card to show.
    static void Create(const BasicCardInfoPtr& cardInfo, const PopupBaseImpl* from, Callback<PopupBaseImpl*> settled,
                       const QString& note = {});
    void Init(const std::shared_ptr<Card>& card, const BasicCardInfoPtr& cardInfo, const QString& note);
    void OnClickClose() override;

    MyCardListItem* cell() const { return m_cell; }
    CardDescriptionControl* description() { return &m_description; }

signals:
    void changed();

private:
    void InitInstance() override { top()->Init(true, false, true); }
    void PlaySound();

    CardDescriptionControl m_description{this};
    CardPlayerSoundController m_sounds{this};
    MyCardListItem* m_cell = nullptr;
    BasicCardInfoPtr m_CardInfo;
    QString m_courseName;
    QString m_note;
    int m_cardIndex = 0;
};
