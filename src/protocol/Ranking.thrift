// Rankings of learners.

include "Common.thrift"

namespace cpp ThPacket.Ranking

struct RankingReq {
    1: optional Common.RankingKind kind
    2: optional Common.RankingSpan span
    3: optional Common.RankingRange range
}

struct RankingAck_Bin {
    1: optional i32 count
    2: optional binary rankingData // count packed records
    3: optional Common.RankingItem myRanking
}

struct RankingAck {
    1: optional list<Common.RankingItem> rankingItems
    2: optional Common.RankingItem myRanking
}

struct ChangedRoomScoreRankingReq {}

struct ChangedRoomScoreRankingAck {
    1: optional i32 myBeforeRank
    2: optional i32 myAfterRank
    3: optional i32 myWeeklyRoomScore
    4: optional Common.MemberItem otherMemberItem
    5: optional i32 otherWeeklyRoomScore
}

struct LastTopRankInfoReq {}

struct LastTopRankInfoAck {
    1: optional map<Common.RankingKind, Common.RankingItem> rankingItems
}

service Ranking {
    RankingAck_Bin RankingReq(1: RankingReq request)
    ChangedRoomScoreRankingAck ChangedRoomScoreRankingReq(1: ChangedRoomScoreRankingReq request)
    LastTopRankInfoAck LastTopRankInfoReq(1: LastTopRankInfoReq request)
}
