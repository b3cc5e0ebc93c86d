#pragma once

#include "courses/start/StartPorts.h"
#include "lesson/result/ResultPorts.h"

/// After a friend-room lesson, the card that the learner sends.
class SendCardDoors : public FriendResults {
public:
    void chooseCardToSend(const QList<BasicCardInfoPtr>& cardInfos, const QList<std::shared_ptr<Card>>& cards) override;
};

/// As a friend-room lesson starts, the card that was sent into the room.
class SentCardScreens : public FriendScreens {
public:
    void showReceivedCard(const BasicCardInfoPtr& cardInfo, const PopupBaseImpl* from,
                          Callback<PopupBaseImpl*> settled) override;
};
