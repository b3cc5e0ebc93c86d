/*
 * Each function here fills one message struct from its arguments and hands it to a shared sender
 * together with the caller's callback, so the answer comes back through the callback and not as a
 * return value. Two functions do more than pass data on: the bookmark change also updates the
 * cards held on this side and announces the change, and the request for several cards trims the
 * caller's list first. Where SetSpinner(false) is used, it stands before the send it is meant for,
 * so keep that order when adding an operation.
 */
#include "operations/UserCard.h"

#include "model/MyAccount.h"
#include "model/UserCardProcessor.h"
#include "net/ClientLog.h"
#include "operations/Handling.h"
#include "protocol/UserCard.h"
#include "tables/ContentsTable.h"

namespace Packet::UserCard {

using namespace PacketSender;

namespace {

// Compared with >= before a bookmark is added: with 9998 held one more is accepted, and with 9999
// held the next is refused.
constexpr int MaxBookmarks = 9999;

// Given to unpacked() by CardMemoListReq, so that the caller's callback sees a list of memo items
// and not the packed bytes. The count comes from the same packed message as the bytes it
// describes.
void readMemos(const Msg::CardMemoListAck_Bin& packed, Msg::CardMemoListAck& ack) {
    ack.memoItems = ProtocolUtil::GetList(packed.memoData, packed.count, &ProtocolUtil::GetCardMemoItem);
}

} // namespace

void CardDetailInfoReq(int cardIndex, ContentsType contentsType, const Answer<Msg::CardDetailInfoAck>& callback) {
    SetSpinner(false);
    SendAsync(Msg::CardDetailInfoReq{.cardIndex = cardIndex, .contentsType = contentsType}, callback);
}

void CardResetReq(const Answer<Msg::CardResetAck>& callback) {
    Send(Msg::CardResetReq{}, callback);
}

void CardMemoListReq(int page, ContentsType contentsType, int cardIndex, const Answer<Msg::CardMemoListAck>& callback) {
    SendAsync(Msg::CardMemoListReq{.page = page, .cardIndex = cardIndex, .contentsType = contentsType},
              unpacked(readMemos, callback));
}

void CardMemoPostingNtf(ContentsType contentsType, int cardIndex, const QString& memo, const Callback<>& callback,
                        const Callback<>& full) {
    SetSpinner(false);
    Send(Msg::CardMemoPostingNtf{.cardIndex = cardIndex, .contentsType = contentsType, .memo = memo}, callback, full);
}

void CardMemoDeleteNtf(const QByteArray& memoGUID, const Callback<>& callback) {
    SetSpinner(false);
    Send(Msg::CardMemoDeleteNtf{.memoGUID = memoGUID}, callback);
}

void CardMemoModifyNtf(const QByteArray& memoGUID, const QString& memo) {
    SetSpinner(false);
    // The memo's GUID names the setting being changed. If an edit fails and a newer edit of the
    // same memo has gone out, the older text is not sent again over it, while a failed edit of
    // another memo still is.
    SendAsyncSetting(Msg::CardMemoModifyNtf{.memoGUID = memoGUID, .memo = memo}, memoGUID);
}

// The order matters: the limit is checked before anything changes, the held flag is set next, and
// listeners are told last, when the new state can already be read.
bool ChangeBookmarkRequest(ContentsType contentsType, int cardIndex, bool isMark) {
    // Only adding is limited. Taking a bookmark away skips the count and goes through even when
    // the list is full.
    if (isMark && UserCardProcessor::GetObtainCardListAll(CardAttributeFlag::Bookmark).size() >= MaxBookmarks)
        return false;
    UserCardProcessor::SetCardAttributeFlag(contentsType, cardIndex, CardAttributeFlag::Bookmark, isMark);
    SetSpinner(false);
    // The key needs both course and card, as card 1 exists in more than one course. The colon
    // keeps pairs apart: type 1 with card 23 gives "1:23", type 12 with card 3 gives "12:3".
    SendAsyncSetting(Msg::ChangeBookmarkNtf{.cardIndex = cardIndex, .contentsType = contentsType, .mark = isMark},
                     QByteArray::number(int(contentsType)) + ':' + QByteArray::number(cardIndex));
    // Emitted without waiting for the server, so views follow the learner's tap at once.
    emit AccountEvents::Instance().bookmarkChanged(contentsType, cardIndex, isMark);
    return true;
}

void CoverImageUrlReq(ContentsType contentsType, const Answer<Msg::CoverImageUrlAck>& callback) {
    SetSpinner(false);
    SendAsync(Msg::CoverImageUrlReq{.contentsType = contentsType}, callback);
}

void UpdateCardLikeRequest(ContentsType contentsType, int cardIndex, bool like, bool dislike) {
    SetSpinner(false);
    Send(
        Msg::CardLikeUpdateNtf{.contentsType = contentsType, .cardIndex = cardIndex, .like = like, .dislike = dislike});
}

void BasicCardInfoReq(ContentsType contentsType, int index, const Answer<Msg::BasicCardInfoAck>& callback) {
    SetSpinner(false);
    SendAsync(Msg::BasicCardInfoReq{.contentsType = contentsType, .cardIndex = index}, callback);
}

void BasicCardInfoListReq(ContentsType contentsType, QList<int>& cardIndexes,
                          const Answer<Msg::BasicCardInfoListAck>& callback) {
    const int lastIndex = ContentsTable::GetTotalCardCount(contentsType);
    // The last card itself stays: with 324 cards, 5 and 324 are kept and 325 goes. removeIf
    // returns how many it took out, and zero skips the warning.
    if (const auto removed = cardIndexes.removeIf([lastIndex](int index) { return index > lastIndex; }))
        clientLog("BasicCardInfoListReq Remove Count : " + QString::number(removed), ClientLogType::Warning);
    SetSpinner(false);
    SendAsync(Msg::BasicCardInfoListReq{.contentsType = contentsType, .cardIndexes = cardIndexes}, callback);
}

void MyCardAnalyticsInfoReq(const Answer<Msg::MyCardAnalyticsInfoAck>& callback) {
    SendAsync(Msg::MyCardAnalyticsInfoReq{}, callback);
}

void ForgottenCardInfoListReq(const Answer<Msg::ForgottenCardInfoListAck>& callback) {
    Send(Msg::ForgottenCardInfoListReq{}, callback);
}

void ToBeForgottenCardInfoListReq(const Answer<Msg::ToBeForgottenCardInfoListAck>& callback) {
    Send(Msg::ToBeForgottenCardInfoListReq{}, callback);
}

void TutorialCorrectAnswerRateReq(const Answer<Msg::TutorialCorrectAnswerRateAck>& callback) {
    Send(Msg::TutorialCorrectAnswerRateReq{}, callback);
}

void WrongCardInfoListReq(const Answer<Msg::WrongCardInfoListAck>& callback) {
    Send(Msg::WrongCardInfoListReq{}, callback);
}

} // namespace Packet::UserCard
