#pragma once

#include "net/Answer.h"
#include "protocol/Forward.h"

#include <optional>

/// Time-limited challenges.
namespace Packet::Challenge {

namespace Msg = ThPacket::Challenge;

void GetChallengeInfoListReq(const Answer<Msg::ChallengeInfoListAck>& callback);
/// Joins the challenge of that kind whose end is `endRemainTime` seconds away. Not every server reads that end, so a
/// caller that knows the challenge has ended asks nothing; a server that reads it refuses one that has ended.
void ChallengeJoinListReq(ChallengeType type, std::optional<int> endRemainTime,
                          const Answer<Msg::ChallengeJoinAck>& callback);
void ChallengeCompletedListReq(const Answer<Msg::ChallengeCompletedListAck>& callback);
void GetChallengeTopRankingReq(ChallengeType type, const Answer<Msg::ChallengeTopRankingAck>& callback);
void GetChallengeFriendPageInfoReq(ChallengeType type, const Answer<Msg::ChallengeFriendPageInfoAck>& callback);
void ChallengeFriendInvitePageInfoReq(ChallengeType type,
                                      const Answer<Msg::ChallengeFriendInvitePageInfoAck>& callback);
void ChallengeInvitationNtf(ChallengeType type, const QByteArray& userGUID);
void ChallengeFriendWakeupNtf(ChallengeType type, const QByteArray& userGUID);

} // namespace Packet::Challenge
