// Study groups: membership, administration, guest book and rankings. Pages count from 1.

include "Common.thrift"
include "PacketResult.thrift"

namespace cpp ThPacket.StudyGroup

struct StudyGroupJoinStateReq {}

struct StudyGroupJoinStateAck {
    1: optional i32 userInfoExFlag // UserInfoExFlag bits
}

struct StudyGroupCreateReq {
    1: optional string groupName
}

struct StudyGroupCreateAck {
    1: optional PacketResult.StudyGroupCreate result
    2: optional i32 goldKey
}

struct StudyGroupJoinReq {
    1: optional binary groupGUID
}

struct StudyGroupJoinAck {
    1: optional PacketResult.StudyGroupJoin result
}

struct StudyGroupJoinCancelReq {}

struct StudyGroupJoinCancelAck {
    1: optional PacketResult.StudyGroupJoinCancel result
}

struct StudyGroupLeaveReq {}

struct StudyGroupLeaveAck {
    1: optional PacketResult.StudyGroupLeave result
}

struct RecommendStudyGroupReq {}

struct RecommendStudyGroupAck {
    1: optional list<Common.BaseStudyGroupInfo> studyGroupList
}

struct JoinWaitStudyGroupInfoReq {}

struct JoinWaitStudyGroupInfoAck {
    1: optional Common.BaseStudyGroupInfo groupInfo
}

struct MyStudyGroupInfoReq {}

struct MyStudyGroupInfoAck {
    1: optional bool leader
    2: optional binary groupGUID
    3: optional string groupName
    4: optional string leaderName
    5: optional i32 photoVersion // 0 without a picture
    6: optional i32 memberCount
    7: optional i32 totalMemberCount
    8: optional string introduceMessage
    9: optional string noticeMessage
    10: optional i16 goldCount
    11: optional i16 silverCount
    12: optional i16 bronzeCount
    13: optional i32 totalContribution
    14: optional i32 weeklyContribution
}

struct OtherStudyGroupInfoReq {
    1: optional binary groupGUID
}

struct OtherStudyGroupInfoAck_Bin {
    1: optional string introduceMessage
    2: optional i16 goldCount
    3: optional i16 silverCount
    4: optional i16 bronzeCount
    5: optional i32 totalContribution
    6: optional i32 weeklyContribution
    7: optional i32 count
    8: optional binary memberData // packed MemberItem records
    9: optional i32 memberCountMax
    10: optional Common.BaseStudyGroupInfo baseGroupInfo
}

struct StudyGroupMemberReq {}

struct StudyGroupMemberAck {
    1: optional list<Common.StudyGroupMemberItem> memberItems
}

struct SearchStudyGroupReq {
    1: optional bool groupName // search by the name of the group
    2: optional string target
}

struct SearchStudyGroupAck {
    1: optional list<Common.BaseStudyGroupInfo> studyGroupList
}

struct StudyGroupAdminInfoReq {}

struct StudyGroupAdminInfoAck {
    1: optional i32 totalContribution
    2: optional bool reviewOption // applicants need the leader's approval
    3: optional i32 inAppMemberExtensionReaminCount
}

struct EditStudyGroupNoticeMessageNtf {
    1: optional string message
}

struct EditStudyGroupIntroduceMessageNtf {
    1: optional string message
}

struct StudyGroupJoinMemberReq {}

struct StudyGroupJoinMemberAck_Bin {
    1: optional i32 count
    2: optional binary memberData // packed MemberItem records
}

struct StudyGroupAdminMemberReq {}

struct StudyGroupAdminMemberAck {
    1: optional list<Common.StudyGroupMemberItem> memberItems
}

struct StudyGroupIntromissionNtf {
    1: optional bool accept
    2: optional binary memberGUID
}

struct StudyGroupExpelNtf {
    1: optional binary memberGUID
}

struct StudyGroupLeaderDelegateNtf {
    1: optional binary memberGUID
}

struct StudyGroupChangeReviewOptionNtf {
    1: optional bool reviewOption // applicants need the leader's approval
}

struct StudyGroupMarkUploadNtf {
    1: optional binary mark // PNG
}

struct StudyGroupDeleteReq {}

struct StudyGroupDeleteAck {
    1: optional PacketResult.StudyGroupDelete result
}

struct ExistGroupNameReq {
    1: optional string name
}

struct ExistGroupNameAck {
    1: optional bool exist
}

struct ChangeGroupNameReq {
    1: optional string name
}

struct ChangeGroupNameAck {
    1: optional bool success
}

struct ExpandGroupMemberNtf {}

struct OtherStudyGroupInfoAck {
    1: optional string introduceMessage
    2: optional i16 goldCount
    3: optional i16 silverCount
    4: optional i16 bronzeCount
    5: optional i32 totalContribution
    6: optional i32 weeklyContribution
    7: optional list<Common.MemberItem> memberItems
    8: optional i32 memberCountMax
    9: optional Common.BaseStudyGroupInfo baseGroupInfo
}

struct StudyGroupJoinMemberAck {
    1: optional list<Common.MemberItem> memberItems
}

struct StudyGroupGuestBookItem {
    1: optional binary guessBookGUID
    2: optional Common.MemberItem memberItem
    3: optional string message
    4: optional i32 elapseWriteTime // minutes ago
    5: optional i32 commentCount
    6: optional i32 likeCount
    7: optional bool liked
    8: optional bool reported
}

struct StudyGroupGuestBookCommentItem {
    1: optional binary commentGUID
    2: optional Common.MemberItem memberItem
    3: optional string message
    4: optional i32 elapseWriteTime // minutes ago
    5: optional i32 likeCount
    6: optional bool liked
    7: optional bool reported
}

struct StudyGroupNewsItem {
    1: optional Common.MemberItem memberItem
    2: optional string message
    3: optional i32 elapseWriteTime // minutes ago
    4: optional string strIndex // key of the text to show when message is empty
    5: optional list<string> argList // the arguments of that text
}

struct StudyGroupRankingItem {
    1: optional i32 rank
    2: optional i32 weeklyContribution
    3: optional Common.BaseStudyGroupInfo studyGroupInfo
}

struct StudyGroupHonorRankingItem {
    1: optional i32 rank
    2: optional i32 totalContribution
    3: optional i16 goldCount
    4: optional i16 silverCount
    5: optional i16 bronzeCount
    6: optional Common.BaseStudyGroupInfo studyGroupInfo
}

struct StudyGroupGuestBookListReq {
    1: optional i32 page
}

struct StudyGroupGuestBookListAck_Bin {
    1: optional i32 count
    2: optional binary messageData // count packed records
    3: optional list<binary> reportedList // ids of the entries that the viewer has reported
}

struct StudyGroupGuestMessageNtf {
    1: optional string message
}

struct StudyGroupGuestMessageDeleteNtf {
    1: optional binary guessBookGUID
}

struct StudyGroupRankingReq {}

struct StudyGroupRankingAck_Bin {
    1: optional i32 count
    2: optional binary rankingData // count packed records
}

struct StudyGroupHonorRankingReq {}

struct StudyGroupHonorRankingAck_Bin {
    1: optional i32 count
    2: optional binary rankingData // count packed records
}

struct StudyGroupNewsReq {
    1: optional i32 page
}

struct StudyGroupNewsAck {
    1: optional list<StudyGroupNewsItem> newsList
}

struct StudyGroupGuestBookCommentListReq {
    1: optional binary guestBookGUID
    2: optional i32 page
}

struct StudyGroupGuestBookCommentListAck {
    1: optional list<StudyGroupGuestBookCommentItem> commentItems
}

struct StudyGroupGuestBookCommentNtf {
    1: optional binary guestBookGUID
    2: optional string comment
}

struct StudyGroupGuestBookCommentDeleteNtf {
    1: optional binary commentGUID
}

struct StudyGroupGuestMessageModifyNtf {
    1: optional binary guessBookGUID
    2: optional string message
}

struct StudyGroupGuestBookCommentModifyNtf {
    1: optional binary commentGUID
    2: optional string comment
}

struct StudyGroupGuestBookLikeUpdateNtf {
    1: optional binary guessBookGUID
    2: optional bool like
}

struct StudyGroupGuestBookCommentLikeUpdateNtf {
    1: optional binary commentGUID
    2: optional bool like
}

struct StudyGroupGuestBookListAck {
    1: optional list<StudyGroupGuestBookItem> items
}

struct StudyGroupRankingAck {
    1: optional list<StudyGroupRankingItem> rankingItems
}

struct StudyGroupHonorRankingAck {
    1: optional list<StudyGroupHonorRankingItem> rankingItems
}

service StudyGroup {
    StudyGroupJoinStateAck StudyGroupJoinStateReq(1: StudyGroupJoinStateReq request)
    StudyGroupCreateAck StudyGroupCreateReq(1: StudyGroupCreateReq request)
    StudyGroupJoinAck StudyGroupJoinReq(1: StudyGroupJoinReq request)
    StudyGroupJoinCancelAck StudyGroupJoinCancelReq(1: StudyGroupJoinCancelReq request)
    StudyGroupLeaveAck StudyGroupLeaveReq(1: StudyGroupLeaveReq request)
    RecommendStudyGroupAck RecommendStudyGroupReq(1: RecommendStudyGroupReq request)
    JoinWaitStudyGroupInfoAck JoinWaitStudyGroupInfoReq(1: JoinWaitStudyGroupInfoReq request)
    MyStudyGroupInfoAck MyStudyGroupInfoReq(1: MyStudyGroupInfoReq request)
    OtherStudyGroupInfoAck_Bin OtherStudyGroupInfoReq(1: OtherStudyGroupInfoReq request)
    StudyGroupMemberAck StudyGroupMemberReq(1: StudyGroupMemberReq request)
    StudyGroupGuestBookListAck_Bin StudyGroupGuestBookListReq(1: StudyGroupGuestBookListReq request)
    void StudyGroupGuestMessageNtf(1: StudyGroupGuestMessageNtf request)
    void StudyGroupGuestMessageDeleteNtf(1: StudyGroupGuestMessageDeleteNtf request)
    SearchStudyGroupAck SearchStudyGroupReq(1: SearchStudyGroupReq request)
    StudyGroupRankingAck_Bin StudyGroupRankingReq(1: StudyGroupRankingReq request)
    StudyGroupHonorRankingAck_Bin StudyGroupHonorRankingReq(1: StudyGroupHonorRankingReq request)
    StudyGroupNewsAck StudyGroupNewsReq(1: StudyGroupNewsReq request)
    StudyGroupAdminInfoAck StudyGroupAdminInfoReq(1: StudyGroupAdminInfoReq request)
    void EditStudyGroupNoticeMessageNtf(1: EditStudyGroupNoticeMessageNtf request)
    void EditStudyGroupIntroduceMessageNtf(1: EditStudyGroupIntroduceMessageNtf request)
    StudyGroupJoinMemberAck_Bin StudyGroupJoinMemberReq(1: StudyGroupJoinMemberReq request)
    StudyGroupAdminMemberAck StudyGroupAdminMemberReq(1: StudyGroupAdminMemberReq request)
    void StudyGroupIntromissionNtf(1: StudyGroupIntromissionNtf request)
    void StudyGroupExpelNtf(1: StudyGroupExpelNtf request)
    void StudyGroupLeaderDelegateNtf(1: StudyGroupLeaderDelegateNtf request)
    void StudyGroupChangeReviewOptionNtf(1: StudyGroupChangeReviewOptionNtf request)
    void StudyGroupMarkUploadNtf(1: StudyGroupMarkUploadNtf request)
    StudyGroupDeleteAck StudyGroupDeleteReq(1: StudyGroupDeleteReq request)
    StudyGroupGuestBookCommentListAck StudyGroupGuestBookCommentListReq(1: StudyGroupGuestBookCommentListReq request)
    void StudyGroupGuestBookCommentNtf(1: StudyGroupGuestBookCommentNtf request)
    void StudyGroupGuestBookCommentDeleteNtf(1: StudyGroupGuestBookCommentDeleteNtf request)
    void StudyGroupGuestMessageModifyNtf(1: StudyGroupGuestMessageModifyNtf request)
    void StudyGroupGuestBookCommentModifyNtf(1: StudyGroupGuestBookCommentModifyNtf request)
    void StudyGroupGuestBookLikeUpdateNtf(1: StudyGroupGuestBookLikeUpdateNtf request)
    void StudyGroupGuestBookCommentLikeUpdateNtf(1: StudyGroupGuestBookCommentLikeUpdateNtf request)
    ExistGroupNameAck ExistGroupNameReq(1: ExistGroupNameReq request)
    ChangeGroupNameAck ChangeGroupNameReq(1: ChangeGroupNameReq request)
    void ExpandGroupMemberNtf(1: ExpandGroupMemberNtf request)
}
