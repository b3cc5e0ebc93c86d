/*
 * Asks the server for ranking lists and hands the answers to the caller. RankingReq() gets a
 * packed answer, which readRanking() turns into the list and the learner's own line before the
 * callback takes it; the other two requests pass their answers straight on.
 */
#include "operations/Ranking.h"

#include "model/MyAccount.h"
#include "operations/Handling.h"
#include "protocol/Ranking.h"

namespace Packet::Ranking {

using namespace PacketSender;

namespace {

void readRanking(const Msg::RankingAck_Bin& packed, RankingRange range, Msg::RankingAck& ack) {
    ack.rankingItems = ProtocolUtil::GetRankingList(packed.rankingData, packed.count);
    ack.myRanking = packed.myRanking;
    RankingItem& mine = ack.myRanking.edit();
    mine.memberItem = MyAccount::Member();
    // In the other ranges the rank and value that the server sent stay. Among members, a learner
    // sent as rank 12 but listed with rank 3 shows 3; one who is not in the list keeps the 12.
    if (range != RankingRange::Memebers)
        return;
    const auto listed = std::ranges::find_if(*ack.rankingItems, [](const RankingItemPtr& item) {
        return MyAccount::Util::IsMe(item->memberItem->userGUID);
    });
    if (listed != ack.rankingItems.end()) {
        mine.rank = (*listed)->rank;
        mine.value = (*listed)->value;
    }
}

} // namespace

void RankingReq(RankingKind kind, RankingSpan span, RankingRange range, const Answer<Msg::RankingAck>& callback) {
    const auto unpack = [range](const auto& packed, auto& ack) { readRanking(packed, range, ack); };
    SendAsync(Msg::RankingReq{.kind = kind, .span = span, .range = range},
              unpacked<Msg::RankingAck_Bin>(unpack, callback));
}

void ChangedRoomScoreRankingReq(const Answer<Msg::ChangedRoomScoreRankingAck>& callback) {
    SetSpinner(false);
    Send(Msg::ChangedRoomScoreRankingReq{}, callback);
}

void LastTopRankInfoReq(const Answer<Msg::LastTopRankInfoAck>& callback) {
    Send(Msg::LastTopRankInfoReq{}, callback);
}

} // namespace Packet::Ranking
