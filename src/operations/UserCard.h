#pragma once

#include "net/Answer.h"
#include "protocol/Forward.h"

/// The learner's cards, memos and bookmarks.
namespace Packet::UserCard {

namespace Msg = ThPacket::UserCard;

void CardDetailInfoReq(int cardIndex, ContentsType contentsType, const Answer<Msg::CardDetailInfoAck>& callback);
void CardResetReq(const Answer<Msg::CardResetAck>& callback);
void CardMemoListReq(int page, ContentsType contentsType, int cardIndex, const Answer<Msg::CardMemoListAck>& callback);
/// `full` runs, and nothing is stored, when the card holds as many of the learner's memos as it may.
void CardMemoPostingNtf(ContentsType contentsType, int cardIndex, const QString& memo, const Callback<>& callback = {},
                        const Callback<>& full = {});
void CardMemoDeleteNtf(const QByteArray& memoGUID, const Callback<>& callback = {});
void CardMemoModifyNtf(const QByteArray& memoGUID, const QString& memo);
/// False, with nothing changed, when there is no room for another bookmark.
bool ChangeBookmarkRequest(ContentsType contentsType, int cardIndex, bool isMark);
void CoverImageUrlReq(ContentsType contentsType, const Answer<Msg::CoverImageUrlAck>& callback);
void UpdateCardLikeRequest(ContentsType contentsType, int cardIndex, bool like, bool dislike);
void BasicCardInfoReq(ContentsType contentsType, int index, const Answer<Msg::BasicCardInfoAck>& callback);
/// Indexes beyond the course's last card are taken out of the caller's list.
void BasicCardInfoListReq(ContentsType contentsType, QList<int>& cardIndexes,
                          const Answer<Msg::BasicCardInfoListAck>& callback);
void MyCardAnalyticsInfoReq(const Answer<Msg::MyCardAnalyticsInfoAck>& callback);
void ForgottenCardInfoListReq(const Answer<Msg::ForgottenCardInfoListAck>& callback);
void ToBeForgottenCardInfoListReq(const Answer<Msg::ToBeForgottenCardInfoListAck>& callback);
void TutorialCorrectAnswerRateReq(const Answer<Msg::TutorialCorrectAnswerRateAck>& callback);
void WrongCardInfoListReq(const Answer<Msg::WrongCardInfoListAck>& callback);

} // namespace Packet::UserCard
