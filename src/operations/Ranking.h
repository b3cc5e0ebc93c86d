#pragma once

#include "net/Answer.h"
#include "protocol/Forward.h"

/// Ranking lists.
namespace Packet::Ranking {

namespace Msg = ThPacket::Ranking;

/// Equal values share a rank. Among members, the learner's own rank is the one in the list.
void RankingReq(RankingKind kind, RankingSpan span, RankingRange range, const Answer<Msg::RankingAck>& callback);
void ChangedRoomScoreRankingReq(const Answer<Msg::ChangedRoomScoreRankingAck>& callback);
void LastTopRankInfoReq(const Answer<Msg::LastTopRankInfoAck>& callback);

} // namespace Packet::Ranking
