// Time-limited challenges.

include "Common.thrift"

namespace cpp ThPacket.Challenge

struct ChallengeInfo {
    1: optional Common.ChallengeType challengeType
    2: optional i32 challengerCount
    3: optional i32 friendChallengerCount
    4: optional bool joined
    5: optional i32 endRemainTime // seconds
    6: optional i32 progressValue
}

struct ChallengeCompleteInfo {
    1: optional Common.ChallengeType challengeType
    2: optional i32 month
    3: optional i32 rank
    4: optional Common.MedalType grade
}

struct ChallengeRecommendUserItem {
    1: optional Common.MemberItem memberItem
    2: optional list<string> hashTagList
}

struct ChallengeInfoListReq {}

struct ChallengeInfoListAck {
    1: optional list<ChallengeInfo> infos
}

struct ChallengeJoinReq {
    1: optional Common.ChallengeType challengeType
    2: optional i32 endRemainTime // seconds left of the challenge that the card shows, counted from when it was listed
}

struct ChallengeJoinAck {
    1: optional bool success
}

struct ChallengeCompletedListReq {}

struct ChallengeCompletedListAck {
    1: optional list<ChallengeCompleteInfo> infos
}

struct ChallengeTopRankingReq {
    1: optional Common.ChallengeType challengeType
}

struct ChallengeTopRankingAck {
    1: optional list<Common.RankingItem> rankingItems
    2: optional Common.RankingItem myRanking
    3: optional list<binary> friendRequestUsers
}

struct ChallengeFriendPageInfoReq {
    1: optional Common.ChallengeType challengeType
}

struct ChallengeFriendPageInfoAck {
    1: optional list<Common.RankingItem> friendRankingItems
    2: optional Common.RankingItem myRanking
    3: optional list<Common.MemberItem> friendRequestUsers
    4: optional list<ChallengeRecommendUserItem> recommendedUsers
    5: optional list<binary> wakeUpUsers
}

struct ChallengeFriendInvitePageInfoReq {
    1: optional Common.ChallengeType challengeType
}

struct ChallengeFriendInvitePageInfoAck {
    1: optional list<Common.MemberItem> recommendedUsers
    2: optional list<Common.MemberItem> friendItems
}

struct ChallengeInvitationNtf {
    1: optional binary userGUID
    2: optional Common.ChallengeType challengeType
}

struct ChallengeFriendWakeupNtf {
    1: optional binary userGUID
    2: optional Common.ChallengeType challengeType
}

service Challenge {
    ChallengeInfoListAck ChallengeInfoListReq(1: ChallengeInfoListReq request)
    ChallengeJoinAck ChallengeJoinReq(1: ChallengeJoinReq request)
    ChallengeCompletedListAck ChallengeCompletedListReq(1: ChallengeCompletedListReq request)
    ChallengeTopRankingAck ChallengeTopRankingReq(1: ChallengeTopRankingReq request)
    ChallengeFriendPageInfoAck ChallengeFriendPageInfoReq(1: ChallengeFriendPageInfoReq request)
    ChallengeFriendInvitePageInfoAck ChallengeFriendInvitePageInfoReq(1: ChallengeFriendInvitePageInfoReq request)
    void ChallengeInvitationNtf(1: ChallengeInvitationNtf request)
    void ChallengeFriendWakeupNtf(1: ChallengeFriendWakeupNtf request)
}
