#pragma once

#include "net/Answer.h"
#include "protocol/Forward.h"

/// Quests and the seven-day plan.
namespace Packet::Quest {

namespace Msg = ThPacket::Quest;

void QuestInfoReq(int questIndex, const Answer<Msg::QuestInfoAck>& callback);
void QuestRewardReq(int questIndex, const Answer<Msg::QuestRewardAck>& callback);
void NewQuestOpenNtf(int questIndex);
/// Sent only while one of the account's quests that counts this is not closed.
void UpdateQuestProgressValueNtf(QuestCompleteType type);
void GetSevenDaysPlanInfoReq(const Answer<Msg::SevenDaysPlanInfoAck>& callback);
/// Queues the daily reward popup if a quest has been completed.
void CheckSevenDaysPlanQuestCompleteReq(const Callback<>& callback = {});

} // namespace Packet::Quest
