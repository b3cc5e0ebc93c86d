// Entering a room, and what happens inside it.

include "Asking.thrift"
include "Common.thrift"
include "Quiz.thrift"

namespace cpp ThPacket.InRoom

struct ResultData {
    1: optional Common.BasicCardInfo cardInfo
    2: optional i32 questionCount
    3: optional i32 memoCount
}

struct FriendRoomInfoReq {
    1: optional binary roomGUID
}

struct FriendRoomInfoAck {
    1: optional Common.BasicCardInfo cardInfo
    3: optional Common.MemberItem studyMember
    4: optional ResultData resultData
    5: optional list<Asking.AskingCardItem> askingCardItems
    6: optional i32 chattingNewCount
    7: optional string chatMessage
    8: optional Common.StudyState myStudyState
}

struct ReviewRoomInfoReq {}

struct ReviewRoomInfoAck {}

struct RevivalComboCountReq {
    1: optional Common.ComboRevivalType type
}

struct RevivalComboCountAck {
    1: optional i32 comboCount
    2: optional i32 goldKey
}

struct UpdateFriendRoomSettingNtf {
    1: optional bool getNewCard
}

struct ClassRoomInfoReq {}

struct ClassRoomInfoAck {
    1: optional Common.BasicCardInfo cardInfo
    2: optional i32 todayObtainedCardCount
}

struct ReviewStartNtf {
    1: optional Common.ContentsType contentsType
    2: optional bool selfReview
}

struct RevivalComboCompleteNtf {}

struct RevivalComboInfoReq {}

struct RevivalComboInfoAck {
    1: optional i32 rank
    2: optional i32 needGoldKey
    3: optional bool applyPremiumFree
    4: optional i32 remainPremiumFreeCount
    5: optional i32 dailyPremiumFreeCount
}

struct DialogRoomInfoReq {
    1: optional Common.ContentsType contentsType
}

struct DialogRoomInfoAck {
    1: optional list<Quiz.QuizChallengeInfo> quizInfos
    2: optional i32 Step1Score
    3: optional i32 Step2Score
    4: optional i32 Step3Score
}

struct DialogRoomResultReq {
    1: optional Common.ContentsType contentsType
    2: optional i32 currentStep // from 1
    3: optional i32 progress // percent
    4: optional i32 resultScore
    5: optional bool isUserMode
}

struct DialogRoomResultAck {
    1: optional bool levelUp
    2: optional i32 userExp
    3: optional i16 takeUserExp
    4: optional i8 takeBonusExp
    5: optional bool expDoubleEvent
}

struct NextFriendRoomGUIDReq {
    1: optional list<Common.ContentsType> selectedCourseList
}

struct NextFriendRoomGUIDAck {
    1: optional Common.RoomInfo roomInfo
}

service InRoom {
    FriendRoomInfoAck FriendRoomInfoReq(1: FriendRoomInfoReq request)
    ReviewRoomInfoAck ReviewRoomInfoReq(1: ReviewRoomInfoReq request)
    RevivalComboCountAck RevivalComboCountReq(1: RevivalComboCountReq request)
    void UpdateFriendRoomSettingNtf(1: UpdateFriendRoomSettingNtf request)
    ClassRoomInfoAck ClassRoomInfoReq(1: ClassRoomInfoReq request)
    void ReviewStartNtf(1: ReviewStartNtf request)
    void RevivalComboCompleteNtf(1: RevivalComboCompleteNtf request)
    RevivalComboInfoAck RevivalComboInfoReq(1: RevivalComboInfoReq request)
    DialogRoomInfoAck DialogRoomInfoReq(1: DialogRoomInfoReq request)
    DialogRoomResultAck DialogRoomResultReq(1: DialogRoomResultReq request)
    NextFriendRoomGUIDAck NextFriendRoomGUIDReq(1: NextFriendRoomGUIDReq request)
}
