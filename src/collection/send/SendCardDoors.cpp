/*
 * Passes the two friend-room calls on to popups: one to choose the card to send, one to show a
 * received card, which takes over the settled callback.
 */
#include "collection/send/SendCardDoors.h"

#include "collection/send/Popup_UGUI_SendCard.h"

void SendCardDoors::chooseCardToSend(const QList<BasicCardInfoPtr>& cardInfos,
                                     const QList<std::shared_ptr<Card>>& cards) {
    Popup_UGUI_SendCard::Create(cardInfos, cards);
}

void SentCardScreens::showReceivedCard(const BasicCardInfoPtr& cardInfo, const PopupBaseImpl* from,
                                       Callback<PopupBaseImpl*> settled) {
    Popup_SendedCardDetail::Create(cardInfo, from, std::move(settled));
}
