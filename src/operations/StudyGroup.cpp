#include "operations/StudyGroup.h"

#include "core/Format.h"
#include "operations/Handling.h"
#include "protocol/StudyGroup.h"
#include "tables/StringTable.h"

namespace Packet::StudyGroup {

using namespace PacketSender;

namespace {

/// A learner in no group gets no page at all, and the answer's list stays unset.
void readGuestBook(const Msg::StudyGroupGuestBookListAck_Bin& packed, Msg::StudyGroupGuestBookListAck& ack) {
    if (!packed.count.isSet())
        return;
    ack.items = ProtocolUtil::GetList(packed.messageData, packed.count, &ProtocolUtil::GetStudyGroupGuestBookItem);
    markListed(*ack.items, &Msg::StudyGroupGuestBookItem::guessBookGUID, packed.reportedList,
               &Msg::StudyGroupGuestBookItem::reported);
}

void readRanking(const Msg::StudyGroupRankingAck_Bin& packed, Msg::StudyGroupRankingAck& ack) {
    ack.rankingItems = ProtocolUtil::GetList(packed.rankingData, packed.count, &ProtocolUtil::GetStudyGroupRankingItem);
    assignCompetitionRanks(*ack.rankingItems, &Msg::StudyGroupRankingItem::weeklyContribution);
}

void readHonorRanking(const Msg::StudyGroupHonorRankingAck_Bin& packed, Msg::StudyGroupHonorRankingAck& ack) {
    ack.rankingItems =
        ProtocolUtil::GetList(packed.rankingData, packed.count, &ProtocolUtil::GetStudyGroupHonorRankingItem);
    assignCompetitionRanks(*ack.rankingItems, &Msg::StudyGroupHonorRankingItem::totalContribution);
}

void readOtherGroup(const Msg::OtherStudyGroupInfoAck_Bin& packed, Msg::OtherStudyGroupInfoAck& ack) {
    ack.baseGroupInfo = packed.baseGroupInfo;
    ack.introduceMessage = packed.introduceMessage;
    ack.goldCount = packed.goldCount;
    ack.silverCount = packed.silverCount;
    ack.bronzeCount = packed.bronzeCount;
    ack.totalContribution = packed.totalContribution;
    ack.weeklyContribution = packed.weeklyContribution;
    ack.memberCountMax = packed.memberCountMax;
    readMembers(packed, ack);
}

void fillInNewsTexts(const Msg::StudyGroupNewsAck& ack) {
    for (const auto& news : ack.newsList) {
        if (!news->message->isEmpty())
            continue;
        const QString text = StringTable::GetString(*news->strIndex);
        const QVariantList args(news->argList.begin(), news->argList.end());
        news->message = args.isEmpty() ? text : format(text, args);
    }
}

} // namespace

void StudyGroupJoinStateReq(const Answer<Msg::StudyGroupJoinStateAck>& callback) {
    SendAsync(Msg::StudyGroupJoinStateReq{}, callback);
}

// It spends gold keys: the screen waits for its answer, as one that the learner left meanwhile would drop the keys and
// the group that the server booked.
void StudyGroupCreateReq(const QString& groupName, const Answer<Msg::StudyGroupCreateAck>& callback) {
    Send(Msg::StudyGroupCreateReq{.groupName = groupName}, callback);
}

void StudyGroupJoinReq(const QByteArray& groupGUID, const Answer<Msg::StudyGroupJoinAck>& callback) {
    SetSpinner(false);
    SendAsync(Msg::StudyGroupJoinReq{.groupGUID = groupGUID}, callback);
}

void StudyGroupJoinCancelReq(const Answer<Msg::StudyGroupJoinCancelAck>& callback) {
    SetSpinner(false);
    SendAsync(Msg::StudyGroupJoinCancelReq{}, callback);
}

void StudyGroupLeaveReq(const Answer<Msg::StudyGroupLeaveAck>& callback) {
    SetSpinner(false);
    SendAsync(Msg::StudyGroupLeaveReq{}, callback);
}

void RecommendStudyGroupReq(const Answer<Msg::RecommendStudyGroupAck>& callback) {
    SetSpinner(false);
    SendAsync(Msg::RecommendStudyGroupReq{}, callback);
}

void JoinWaitStudyGroupInfoReq(const Answer<Msg::JoinWaitStudyGroupInfoAck>& callback) {
    SetSpinner(false);
    SendAsync(Msg::JoinWaitStudyGroupInfoReq{}, callback);
}

void MyStudyGroupInfoReq(const Answer<Msg::MyStudyGroupInfoAck>& callback) {
    SetSpinner(false);
    SendAsync(Msg::MyStudyGroupInfoReq{}, callback);
}

void OtherStudyGroupInfoReq(const QByteArray& groupGUID, const Answer<Msg::OtherStudyGroupInfoAck>& callback) {
    SetSpinner(false);
    SendAsync(Msg::OtherStudyGroupInfoReq{.groupGUID = groupGUID}, unpacked(readOtherGroup, callback));
}

void StudyGroupMemberReq(const Answer<Msg::StudyGroupMemberAck>& callback) {
    SetSpinner(false);
    SendAsync(Msg::StudyGroupMemberReq{}, callback);
}

void StudyGroupGuestBookListReq(int page, const Answer<Msg::StudyGroupGuestBookListAck>& callback) {
    SetSpinner(false);
    SendAsync(Msg::StudyGroupGuestBookListReq{.page = page}, unpacked(readGuestBook, callback));
}

void StudyGroupGuestMessageNtf(const QString& message, const Callback<>& callback) {
    SetSpinner(false);
    Send(Msg::StudyGroupGuestMessageNtf{.message = trimmedEnd(message)}, callback);
}

void StudyGroupGuestMessageDeleteNtf(const QByteArray& guessBookGUID, const Callback<>& callback,
                                     const Callback<>& forbidden) {
    SetSpinner(false);
    Send(Msg::StudyGroupGuestMessageDeleteNtf{.guessBookGUID = guessBookGUID}, callback, forbidden);
}

// An edit waits for the server to keep it, as does a comment's below: one sent again later would put the older text
// back over the edit made after it.
void StudyGroupGuestMessageModifyNtf(const QByteArray& guessBookGUID, const QString& message) {
    Send(Msg::StudyGroupGuestMessageModifyNtf{.guessBookGUID = guessBookGUID, .message = trimmedEnd(message)});
}

void StudyGroupGuestBookCommentListReq(const QByteArray& guestBookGUID, int page,
                                       const Answer<Msg::StudyGroupGuestBookCommentListAck>& callback) {
    SendAsync(Msg::StudyGroupGuestBookCommentListReq{.guestBookGUID = guestBookGUID, .page = page}, callback);
}

void StudyGroupGuestBookCommentNtf(const QByteArray& guestBookGUID, const QString& comment,
                                   const Callback<>& callback) {
    SetSpinner(false);
    Send(Msg::StudyGroupGuestBookCommentNtf{.guestBookGUID = guestBookGUID, .comment = trimmedEnd(comment)}, callback);
}

void StudyGroupGuestBookCommentDeleteNtf(const QByteArray& commentGUID, const Callback<>& callback,
                                         const Callback<>& forbidden) {
    SetSpinner(false);
    Send(Msg::StudyGroupGuestBookCommentDeleteNtf{.commentGUID = commentGUID}, callback, forbidden);
}

void StudyGroupGuestBookCommentModifyNtf(const QByteArray& commentGUID, const QString& comment) {
    Send(Msg::StudyGroupGuestBookCommentModifyNtf{.commentGUID = commentGUID, .comment = trimmedEnd(comment)});
}

void StudyGroupGuestBookCommentLikeUpdateNtf(const QByteArray& commentGUID, bool isLike) {
    SetSpinner(false);
    SendAsyncSetting(Msg::StudyGroupGuestBookCommentLikeUpdateNtf{.commentGUID = commentGUID, .like = isLike},
                     commentGUID);
}

void SearchStudyGroupReq(bool groupName, const QString& targetString,
                         const Answer<Msg::SearchStudyGroupAck>& callback) {
    SendAsync(Msg::SearchStudyGroupReq{.groupName = groupName, .target = targetString}, callback);
}

void StudyGroupRankingReq(const Answer<Msg::StudyGroupRankingAck>& callback) {
    SetSpinner(false);
    SendAsync(Msg::StudyGroupRankingReq{}, unpacked(readRanking, callback));
}

void StudyGroupHonorRankingReq(const Answer<Msg::StudyGroupHonorRankingAck>& callback) {
    SetSpinner(false);
    SendAsync(Msg::StudyGroupHonorRankingReq{}, unpacked(readHonorRanking, callback));
}

void StudyGroupNewsReq(int page, const Answer<Msg::StudyGroupNewsAck>& callback) {
    SetSpinner(false);
    SendAsync(Msg::StudyGroupNewsReq{.page = page}, handled(fillInNewsTexts, callback));
}

void StudyGroupAdminInfoReq(const Answer<Msg::StudyGroupAdminInfoAck>& callback) {
    SetSpinner(false);
    SendAsync(Msg::StudyGroupAdminInfoReq{}, callback);
}

void EditStudyGroupIntroduceMessageNtf(const QString& message, const Callback<>& taken, const Callback<>& forbidden) {
    SetSpinner(false);
    SendAsyncSetting(Msg::EditStudyGroupIntroduceMessageNtf{.message = trimmedEnd(message)}, {}, taken, forbidden);
}

void EditStudyGroupNoticeMessageNtf(const QString& message, const Callback<>& taken, const Callback<>& forbidden) {
    SetSpinner(false);
    SendAsyncSetting(Msg::EditStudyGroupNoticeMessageNtf{.message = trimmedEnd(message)}, {}, taken, forbidden);
}

void StudyGroupJoinMemberReq(const Answer<Msg::StudyGroupJoinMemberAck>& callback) {
    SetSpinner(false);
    SendAsync(Msg::StudyGroupJoinMemberReq{}, unpacked<Msg::StudyGroupJoinMemberAck_Bin>(readMembers, callback));
}

void StudyGroupAdminMemberReq(const Answer<Msg::StudyGroupAdminMemberAck>& callback) {
    SetSpinner(false);
    SendAsync(Msg::StudyGroupAdminMemberReq{}, callback);
}

void StudyGroupIntromissionNtf(bool accept, const QByteArray& memberGUID, const Callback<>& forbidden,
                               const Callback<>& taken) {
    SetSpinner(false);
    SendAsync(Msg::StudyGroupIntromissionNtf{.accept = accept, .memberGUID = memberGUID}, taken, forbidden);
}

void StudyGroupExpelNtf(const QByteArray& memberGUID, const Callback<>& forbidden, const Callback<>& taken) {
    SetSpinner(false);
    SendAsync(Msg::StudyGroupExpelNtf{.memberGUID = memberGUID}, taken, forbidden);
}

void StudyGroupLeaderDelegateNtf(const QByteArray& memberGUID, const Callback<>& forbidden, const Callback<>& taken) {
    SetSpinner(false);
    SendAsync(Msg::StudyGroupLeaderDelegateNtf{.memberGUID = memberGUID}, taken, forbidden);
}

void StudyGroupChangeReviewOptionNtf(bool review, const Callback<>& taken, const Callback<>& forbidden) {
    SetSpinner(false);
    SendAsyncSetting(Msg::StudyGroupChangeReviewOptionNtf{.reviewOption = review}, {}, taken, forbidden);
}

void StudyGroupMarkUploadNtf(const QByteArray& mark, const Callback<>& taken, const Callback<>& forbidden) {
    SetSpinner(false);
    SendAsyncSetting(Msg::StudyGroupMarkUploadNtf{.mark = mark}, {}, taken, forbidden);
}

void StudyGroupDeleteReq(const Answer<Msg::StudyGroupDeleteAck>& callback, const Callback<>& forbidden) {
    SetSpinner(true);
    SendAsync(Msg::StudyGroupDeleteReq{}, callback, forbidden);
}

void StudyGroupGuestBookLikeUpdateNtf(const QByteArray& guid, bool isLike) {
    SetSpinner(false);
    SendAsyncSetting(Msg::StudyGroupGuestBookLikeUpdateNtf{.guessBookGUID = guid, .like = isLike}, guid);
}

void ExistGroupNameReq(const QString& groupName, const Answer<Msg::ExistGroupNameAck>& callback) {
    SetSpinner(false);
    SendAsync(Msg::ExistGroupNameReq{.name = groupName}, callback);
}

void ChangeGroupNameReq(const QString& groupName, const Answer<Msg::ChangeGroupNameAck>& callback,
                        const Callback<>& forbidden) {
    SetSpinner(false);
    SendAsync(Msg::ChangeGroupNameReq{.name = groupName}, callback, forbidden);
}

void ExpandGroupMemberNtf(const Callback<>& forbidden) {
    SetSpinner(false);
    SendAsyncBooking(Msg::ExpandGroupMemberNtf{}, {}, forbidden);
}

} // namespace Packet::StudyGroup
