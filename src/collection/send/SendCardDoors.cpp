#include "collection/send/SendCardDoors.h"

#include "collection/send/Popup_UGUI_SendCard.h"

void SendCardDoors::chooseCardToSend(const QList<BasicCardInfoPtr>& cardInfos,
                                     const QList<std::shared_ptr<Card>>& cards) {
    Popup_UGUI_SendCard::Create(cardInfos, cards);
}

void SentCardScreens::showReceivedCard(const BasicCardInfoPtr& cardInfo) {
    Popup_SendedCardDetail::Create(cardInfo);
}
