// Quests and the seven-day plan.

include "Common.thrift"

namespace cpp ThPacket.Quest

struct QuestInfoReq {
    1: optional i32 questIndex
}

struct QuestInfoAck {
    1: optional Common.QuestInfo questInfo
}

struct QuestRewardReq {
    1: optional i32 questIndex
}

struct QuestRewardAck {
    1: optional i32 questIndex
    2: optional list<Common.UserItemInfo> rewardItems // new totals, not gains
    3: optional Common.QuestInfo nextQuestInfo
    4: optional bool levelUp
}

struct NewQuestOpenNtf {
    1: optional i32 questIndex
}

struct UpdateQuestProgressValueNtf {
    1: optional Common.QuestCompleteType type
}

struct SevenDaysPlanInfoReq {}

struct SevenDaysPlanInfoAck {
    1: optional map<i32, list<Common.QuestInfo>> questList // by day, 1 to 7
    2: optional Common.UserItemInfo missionRewardItemInfo
    3: optional i32 remainTime // seconds
    4: optional i32 totalObtainStars
    5: optional i32 currentDay
}

struct SevenDaysPlanQuestCompleteCheckReq {}

struct SevenDaysPlanQuestCompleteCheckAck {
    1: optional Common.QuestInfo questInfo // a quest closed and not told of before, the earliest first
    2: optional list<Common.UserItemInfo> rewardItems // new totals, not gains, of what the check paid
}

service Quest {
    QuestInfoAck QuestInfoReq(1: QuestInfoReq request)
    QuestRewardAck QuestRewardReq(1: QuestRewardReq request)
    void NewQuestOpenNtf(1: NewQuestOpenNtf request)
    void UpdateQuestProgressValueNtf(1: UpdateQuestProgressValueNtf request)
    SevenDaysPlanInfoAck SevenDaysPlanInfoReq(1: SevenDaysPlanInfoReq request)
    SevenDaysPlanQuestCompleteCheckAck SevenDaysPlanQuestCompleteCheckReq(1: SevenDaysPlanQuestCompleteCheckReq request)
}
