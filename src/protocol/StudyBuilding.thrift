// What the home screen is built from.

include "Common.thrift"

namespace cpp ThPacket.StudyBuilding

struct BuildingInfoReq {}

struct BuildingInfoAck_Bin {
    1: optional binary buildingInfo // packed
    2: optional bool diffAccountConnect // the account is in use on another device
    3: optional bool existNewNotice
    4: optional Common.DialogRoomProgressInfo dialogRoomProgressInfo
    5: optional Common.QuizQuizRoomInfo quizQuizRoomInfo
    6: optional Common.SevenDaysPlanInfo sevenDaysPlanInfo
}

struct BuildingRoomInfoReq {
    1: optional binary roomGUID
}

struct BuildingRoomInfoAck {
    1: optional Common.RoomInfo roomInfo
    2: optional Common.ContentsType contentsType
}

struct BuildingInfoAck {
    1: optional list<Common.RoomInfo> friendRoomList
    2: optional Common.BasicCardInfo classroomCardInfo
    3: optional Common.QuestInfo quizQuestInfo
    4: optional Common.QuestInfo guideQuestInfo
    5: optional i8 wakeupFriendCount
    6: optional i16 friendRoomCount
    7: optional i32 buildingInfoExFlag // bit 1 battle, 2 quiz and exam, 4 reward event, 5 its prize, 6 challenge
    8: optional double remainUseTime
    9: optional i16 mailCount
    10: optional i32 answerComboCount
    11: optional bool diffAccountConnect // the account is in use on another device
    12: optional bool existNewNotice
    13: optional Common.DialogRoomProgressInfo dialogRoomProgressInfo
    14: optional Common.QuizQuizRoomInfo quizQuizRoomInfo
    15: optional Common.SevenDaysPlanInfo sevenDaysPlanInfo
}

service StudyBuilding {
    BuildingInfoAck_Bin BuildingInfoReq(1: BuildingInfoReq request)
    BuildingRoomInfoAck BuildingRoomInfoReq(1: BuildingRoomInfoReq request)
}
