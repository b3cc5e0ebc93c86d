// Friends, invitations and chat. Pages count from 1.

include "Common.thrift"
include "PacketResult.thrift"

namespace cpp ThPacket.StudyMember

struct MyFriendItem {
    1: optional Common.MemberItem memberItem
    2: optional i32 latestLoginTime // minutes ago
}

struct SearchFriendItem {
    1: optional Common.MemberItem memberItem
    2: optional bool isFriend
}

struct StudyFriendItem {
    1: optional binary roomGUID
    2: optional Common.MemberItem memberItem
    3: optional i32 elapsedMinutes // minutes ago
}

struct SearchMemberReq {
    1: optional string target
}

struct SearchMemberAck {
    1: optional list<SearchFriendItem> memberItems
}

struct RecommendedMemberReq {}

struct RecommendedMemberAck_Bin {
    1: optional i32 count
    2: optional binary memberData // packed MemberItem records
}

struct RecommendedMemberAck {
    1: optional list<Common.MemberItem> memberItems
}

struct StudyMemberReq {
    1: optional binary userGUID
    2: optional i32 page
}

struct StudyMemberAck_Bin {
    1: optional i32 count
    2: optional binary memberData // packed MemberItem records
    3: optional i32 friendCount
}

struct StudyMemberAck {
    1: optional list<Common.MemberItem> memberItems
    2: optional i32 friendCount
}

struct TodayRecommendedMemberReq {}

struct TodayRecommendedMemberAck_Bin {
    1: optional i32 count
    2: optional binary memberData // packed MemberItem records
}

struct TodayRecommendedMemberAck {
    1: optional list<Common.MemberItem> memberItems
}

struct FriendRequestReq {
    1: optional binary userGUID
}

struct FriendRequestAck {
    1: optional PacketResult.FriendRequest result
}

struct FriendRequestCancleNtf {
    1: optional binary userGUID
}

struct FriendRequestListReq {}

struct FriendRequestListAck_Bin {
    1: optional i32 count
    2: optional binary memberData // packed MemberItem records
}

struct FriendRequestListAck {
    1: optional list<Common.MemberItem> memberItems
}

struct FriendAcceptListReq {}

struct FriendAcceptListAck_Bin {
    1: optional i32 count
    2: optional binary memberData // packed MemberItem records
}

struct FriendAcceptListAck {
    1: optional list<Common.MemberItem> memberItems
}

struct FriendAcceptReq {
    1: optional bool accept
    2: optional binary userGUID
}

struct FriendAcceptAck {
    1: optional PacketResult.FriendAccept result
}

struct FriendDeleteNtf {
    1: optional binary userGUID
}

struct MyFriendReq {
    1: optional i32 page
    2: optional Common.SortType sortType
}

struct MyFriendAck {
    1: optional list<MyFriendItem> friendItems
    2: optional i32 friendCount
    3: optional i32 friendCountMax
}

struct FriendInviteInfoReq {}

struct FriendInviteInfoAck {
    1: optional i32 totalCount
    2: optional i32 friendTotalLevel
}

struct FriendBlockNtf {
    1: optional binary userGUID
    2: optional bool cancelBlock
}

struct FriendBlockListReq {}

struct FriendBlockListAck {
    1: optional list<Common.MemberItem> memberItems
    2: optional i32 blockCountMax
}

struct FriendInviteCodeReq {}

struct FriendInviteCodeAck {
    1: optional string code
}

struct FriendInviteUsedDeviceIDReq {
    1: optional string deviceID
}

struct FriendInviteUsedDeviceIDAck {
    1: optional bool used
}

struct StudyFriendInviteInfoReq {}

struct StudyFriendInviteInfoAck {
    1: optional list<Common.MemberItem> recommendMembers
    2: optional list<Common.MemberItem> myFriends
    3: optional i16 friendRoomCount
}

struct StudyFriendManageInfoReq {}

struct StudyFriendManageInfoAck {
    1: optional list<Common.MemberItem> reserveMembers
    2: optional list<Common.MemberItem> recommendMembers
    3: optional list<Common.MemberItem> myFriends
    4: optional list<StudyFriendItem> studyFriends
    5: optional i16 friendRoomCount
}

struct FriendInviteCodeInputReq {
    1: optional string code
    2: optional bool applyedDeeplink
}

struct FriendInviteCodeInputAck {
    1: optional bool success
}

struct ChattingRoomListReq {}

struct ChattingRoomListAck_Bin {
    1: optional i32 count
    2: optional binary data // count packed records
}

struct ChattingRoomListAck {
    1: optional list<Common.ChattingRoomInfo> infoList
}

struct ChattingMessageNtf {
    1: optional binary friendGUID
    2: optional string message
    3: optional bool friendRoomSimpleChat // a note sent along with a card
}

struct ChattingMessageListReq {
    1: optional binary friendGUID
    2: optional i32 page
}

struct ChattingMessageListAck {
    1: optional i32 count
    2: optional binary messageData // count packed records
}

struct ExistChattingNewMessageReq {
    1: optional binary friendGUID
}

struct ExistChattingNewMessageAck {
    1: optional i32 newCount
}

service StudyMember {
    SearchMemberAck SearchMemberReq(1: SearchMemberReq request)
    RecommendedMemberAck_Bin RecommendedMemberReq(1: RecommendedMemberReq request)
    StudyMemberAck_Bin StudyMemberReq(1: StudyMemberReq request)
    TodayRecommendedMemberAck_Bin TodayRecommendedMemberReq(1: TodayRecommendedMemberReq request)
    FriendRequestAck FriendRequestReq(1: FriendRequestReq request)
    void FriendRequestCancleNtf(1: FriendRequestCancleNtf request)
    FriendRequestListAck_Bin FriendRequestListReq(1: FriendRequestListReq request)
    FriendAcceptListAck_Bin FriendAcceptListReq(1: FriendAcceptListReq request)
    FriendAcceptAck FriendAcceptReq(1: FriendAcceptReq request)
    void FriendDeleteNtf(1: FriendDeleteNtf request)
    MyFriendAck MyFriendReq(1: MyFriendReq request)
    ChattingRoomListAck_Bin ChattingRoomListReq(1: ChattingRoomListReq request)
    void ChattingMessageNtf(1: ChattingMessageNtf request)
    ChattingMessageListAck ChattingMessageListReq(1: ChattingMessageListReq request)
    void ChattingMessageDeleteAllNtf(1: ChattingMessageNtf request)
    FriendInviteInfoAck FriendInviteInfoReq(1: FriendInviteInfoReq request)
    void FriendBlockNtf(1: FriendBlockNtf request)
    FriendBlockListAck FriendBlockListReq(1: FriendBlockListReq request)
    ExistChattingNewMessageAck ExistChattingNewMessageReq(1: ExistChattingNewMessageReq request)
    FriendInviteCodeAck FriendInviteCodeReq(1: FriendInviteCodeReq request)
    FriendInviteUsedDeviceIDAck FriendInviteUsedDeviceIDReq(1: FriendInviteUsedDeviceIDReq request)
    StudyFriendInviteInfoAck StudyFriendInviteInfoReq(1: StudyFriendInviteInfoReq request)
    StudyFriendManageInfoAck StudyFriendManageInfoReq(1: StudyFriendManageInfoReq request)
    FriendInviteCodeInputAck FriendInviteCodeInputReq_V2(1: FriendInviteCodeInputReq request)
}
