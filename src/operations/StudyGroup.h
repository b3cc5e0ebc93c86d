#pragma once

#include "net/Answer.h"
#include "protocol/Forward.h"

/// Study groups, their guest books, news and rankings.
namespace Packet::StudyGroup {

namespace Msg = ThPacket::StudyGroup;

void StudyGroupJoinStateReq(const Answer<Msg::StudyGroupJoinStateAck>& callback);
void StudyGroupCreateReq(const QString& groupName, const Answer<Msg::StudyGroupCreateAck>& callback);
void StudyGroupJoinReq(const QByteArray& groupGUID, const Answer<Msg::StudyGroupJoinAck>& callback);
void StudyGroupJoinCancelReq(const Answer<Msg::StudyGroupJoinCancelAck>& callback);
void StudyGroupLeaveReq(const Answer<Msg::StudyGroupLeaveAck>& callback);
void RecommendStudyGroupReq(const Answer<Msg::RecommendStudyGroupAck>& callback);
void JoinWaitStudyGroupInfoReq(const Answer<Msg::JoinWaitStudyGroupInfoAck>& callback);
void MyStudyGroupInfoReq(const Answer<Msg::MyStudyGroupInfoAck>& callback);
void OtherStudyGroupInfoReq(const QByteArray& groupGUID, const Answer<Msg::OtherStudyGroupInfoAck>& callback);
void StudyGroupMemberReq(const Answer<Msg::StudyGroupMemberAck>& callback);
void StudyGroupGuestBookListReq(int page, const Answer<Msg::StudyGroupGuestBookListAck>& callback);
void StudyGroupGuestMessageNtf(const QString& message, const Callback<>& callback = {});
/// `forbidden` runs once the server has refused it, from one who neither wrote it nor leads the group any more.
void StudyGroupGuestMessageDeleteNtf(const QByteArray& guessBookGUID, const Callback<>& callback = {},
                                     const Callback<>& forbidden = {});
void StudyGroupGuestMessageModifyNtf(const QByteArray& guessBookGUID, const QString& message);
void StudyGroupGuestBookCommentListReq(const QByteArray& guestBookGUID, int page,
                                       const Answer<Msg::StudyGroupGuestBookCommentListAck>& callback);
void StudyGroupGuestBookCommentNtf(const QByteArray& guestBookGUID, const QString& comment,
                                   const Callback<>& callback = {});
/// `forbidden` runs once the server has refused it, from one who neither wrote it nor leads the group any more.
void StudyGroupGuestBookCommentDeleteNtf(const QByteArray& commentGUID, const Callback<>& callback = {},
                                         const Callback<>& forbidden = {});
void StudyGroupGuestBookCommentModifyNtf(const QByteArray& commentGUID, const QString& comment);
void StudyGroupGuestBookCommentLikeUpdateNtf(const QByteArray& commentGUID, bool isLike);
void SearchStudyGroupReq(bool groupName, const QString& targetString, const Answer<Msg::SearchStudyGroupAck>& callback);
void StudyGroupRankingReq(const Answer<Msg::StudyGroupRankingAck>& callback);
void StudyGroupHonorRankingReq(const Answer<Msg::StudyGroupHonorRankingAck>& callback);
/// Every item comes with its text filled in.
void StudyGroupNewsReq(int page, const Answer<Msg::StudyGroupNewsAck>& callback);
void StudyGroupAdminInfoReq(const Answer<Msg::StudyGroupAdminInfoAck>& callback);
/// `taken` runs once the server has taken the text; `forbidden` once it has refused it, from one who leads no more.
void EditStudyGroupIntroduceMessageNtf(const QString& message, const Callback<>& taken = {},
                                       const Callback<>& forbidden = {});
void EditStudyGroupNoticeMessageNtf(const QString& message, const Callback<>& taken = {},
                                    const Callback<>& forbidden = {});
void StudyGroupJoinMemberReq(const Answer<Msg::StudyGroupJoinMemberAck>& callback);
void StudyGroupAdminMemberReq(const Answer<Msg::StudyGroupAdminMemberAck>& callback);
/// The leader's work on the members: `forbidden` runs once the server has refused it, from one who leads no more.
/// `taken` runs once the server has it: an admission of a request withdrawn meanwhile, or into a group that has filled
/// up since, changes nothing, nor does an expulsion of a member who has left.
void StudyGroupIntromissionNtf(bool accept, const QByteArray& memberGUID, const Callback<>& forbidden = {},
                               const Callback<>& taken = {});
void StudyGroupExpelNtf(const QByteArray& memberGUID, const Callback<>& forbidden = {}, const Callback<>& taken = {});
/// `taken` runs once the server has the hand-on, which changes nothing for a member who has left meanwhile.
void StudyGroupLeaderDelegateNtf(const QByteArray& memberGUID, const Callback<>& forbidden = {},
                                 const Callback<>& taken = {});
void StudyGroupChangeReviewOptionNtf(bool review, const Callback<>& taken = {}, const Callback<>& forbidden = {});
/// `taken` runs once the server has taken the mark; `forbidden` once it has refused it, from one who leads no more.
void StudyGroupMarkUploadNtf(const QByteArray& mark, const Callback<>& taken = {}, const Callback<>& forbidden = {});
/// `forbidden` runs once the server has refused it, from one who leads no more.
void StudyGroupDeleteReq(const Answer<Msg::StudyGroupDeleteAck>& callback, const Callback<>& forbidden = {});
void StudyGroupGuestBookLikeUpdateNtf(const QByteArray& guid, bool isLike);
void ExistGroupNameReq(const QString& groupName, const Answer<Msg::ExistGroupNameAck>& callback);
/// `forbidden` runs once the server has refused it, from one who leads no more.
void ChangeGroupNameReq(const QString& groupName, const Answer<Msg::ChangeGroupNameAck>& callback,
                        const Callback<>& forbidden = {});
/// `forbidden` runs once the server has refused it, from one who leads no more.
void ExpandGroupMemberNtf(const Callback<>& forbidden = {});

} // namespace Packet::StudyGroup
