/*
 * Sends the requests about time-limited challenges through PacketSender. Each function fills one
 * message from its arguments and keeps no state of its own. The two invitation and wake-up notices
 * take no callback, so their caller learns nothing of how they fared; the others hand the caller's
 * callback on with the request.
 */
#include "operations/Challenge.h"

#include "net/PacketSender.h"
#include "protocol/Challenge.h"

namespace Packet::Challenge {

using namespace PacketSender;

// It pays the medals of the challenges that have closed, and opens their list: the screen waits for its answer, or
// the list would open over wherever the learner had gone meanwhile.
void GetChallengeInfoListReq(const Answer<Msg::ChallengeInfoListAck>& callback) {
    Send(Msg::ChallengeInfoListReq{}, callback);
}

void ChallengeJoinListReq(ChallengeType type, std::optional<int> endRemainTime,
                          const Answer<Msg::ChallengeJoinAck>& callback) {
    Msg::ChallengeJoinReq request{.challengeType = type};
    // Presence is tested here, not the value: an end 0 seconds away is still sent, while an absent
    // one leaves the field out of the request.
    if (endRemainTime)
        request.endRemainTime = *endRemainTime;
    SendAsync(std::move(request), callback);
}

void ChallengeCompletedListReq(const Answer<Msg::ChallengeCompletedListAck>& callback) {
    SendAsync(Msg::ChallengeCompletedListReq{}, callback);
}

void GetChallengeTopRankingReq(ChallengeType type, const Answer<Msg::ChallengeTopRankingAck>& callback) {
    SendAsync(Msg::ChallengeTopRankingReq{.challengeType = type}, callback);
}

void GetChallengeFriendPageInfoReq(ChallengeType type, const Answer<Msg::ChallengeFriendPageInfoAck>& callback) {
    SendAsync(Msg::ChallengeFriendPageInfoReq{.challengeType = type}, callback);
}

void ChallengeFriendInvitePageInfoReq(ChallengeType type,
                                      const Answer<Msg::ChallengeFriendInvitePageInfoAck>& callback) {
    SendAsync(Msg::ChallengeFriendInvitePageInfoReq{.challengeType = type}, callback);
}

// Designated initializers must follow the order in which the message declares its fields, so
// userGUID is filled first here although it is the second parameter.
void ChallengeInvitationNtf(ChallengeType type, const QByteArray& userGUID) {
    SetSpinner(false);
    SendAsync(Msg::ChallengeInvitationNtf{.userGUID = userGUID, .challengeType = type});
}

void ChallengeFriendWakeupNtf(ChallengeType type, const QByteArray& userGUID) {
    SetSpinner(false);
    SendAsync(Msg::ChallengeFriendWakeupNtf{.userGUID = userGUID, .challengeType = type});
}

} // namespace Packet::Challenge
