#pragma once

#include "engine/Routine.h"
#include "protocol/Forward.h"
#include "ui/popup/PopupBase.h"

#include <QPointer>

Q_MOC_INCLUDE("courses/start/ReadyLearningUI.h")
class ReadyLearningUI;
struct Card;

/// The last screen before a lesson: the card about to be studied, its room's progress, and Start.
class Popup_ReadyLearning1 : public PopupBaseImpl, public SingletonPopupBase<Popup_ReadyLearning1> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ReadyLearningUI* ui MEMBER m_ui CONSTANT)
public:
    using CardPtr = std::shared_ptr<Card>;

    Popup_ReadyLearning1();

    /// Opens the popup once the card's record is in. `data` is the classroom's or the friend room's answer; the review
    /// room asks for its own, and gives way to the review settings (on `card`) when it has no card to offer.
    static void Create(RoomType roomType, const RoomInfoPtr& roomInfo = {}, const CardPtr& card = {},
                       const std::shared_ptr<ThPacket::Message>& data = {});

    void Init(RoomType roomType, BasicCardInfoPtr cardInfo, CardPtr card, const RoomInfoPtr& friendRoomInfo,
              bool existWrongCard);
    void SetFriendData(ContentsType contentsType, const ThPacket::InRoom::FriendRoomInfoAck& ack);
    void InitWrongCard(const QList<BasicCardInfoPtr>& cardInfos);

    Q_INVOKABLE void OnClickStart();
    Q_INVOKABLE void OnClickStartWrongCard();
    void OnClickClose() override;

private:
    void queuePreviews();
    bool prepareReview();
    bool prepareWrongCardReview();
    void prepareFriendRoom();
    void enterLesson();
    Routine fillFriendRoom(ContentsType contentsType, ThPacket::InRoom::FriendRoomInfoAck ack);
    void receivedCardSettled(PopupBaseImpl* card);
    void closeStartSign();

    ReadyLearningUI* m_ui;
    CardPtr m_Card;
    BasicCardInfoPtr m_CardInfo;
    QList<BasicCardInfoPtr> m_wrongCards;
    Routine m_fillingFriendRoom;
    bool m_isStarting = false;
    /// The card a friend sent into the room is loading: a Start tapped meanwhile waits until it has been seen.
    bool m_isReceivedCardLoading = false;
    bool m_isStartWaiting = false;
    /// The busy sign that this screen put up for the waiting Start; another request may take the sign away first.
    QPointer<PopupBaseImpl> m_startSign;
};
