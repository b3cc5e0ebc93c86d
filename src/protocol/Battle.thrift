// Battles. The server pushes nothing: clients poll with the SyncUpdate requests.

include "Common.thrift"
include "PacketResult.thrift"

namespace cpp ThPacket.Battle

struct BattleLobbyEnterReq {}

struct BattleLobbyEnterAck {
    1: optional i16 winningStreak
    2: optional string greetingMessage
    3: optional i32 unlockRobotLevel
}

struct BattleLobbyExitNtf {}

struct BattleLobbyStartNtf {}

struct BattleLobbyStartCancelReq {}

struct BattleLobbyStartCancelAck {
    1: optional PacketResult.BattleLobbyStartCancel result
}

struct BattleLobbySyncUpdateReq {}

struct BattleLobbySyncUpdateAck {
    1: optional Common.MyBattleLobbyState myState
}

struct BattleLobbyMatchingInfoReq {}

struct BattleLobbyMatchingInfoAck {
    1: optional Common.MemberItem memberItem
    2: optional Common.ContentsType matchContentsType
    3: optional string memberGreetingMessage
}

struct BattleMatchingOptionNtf {
    1: optional string greetingMessage
}

struct BattleInfoReq {}

struct BattleInfoAck {
    1: optional list<Common.BasicCardInfo> cardList
}

struct BattleItemUseReq {
    1: optional i32 battleItemIndex
}

struct BattleItemUseAck {
    1: optional PacketResult.BattleItemUse result
    2: optional i32 useItemIndex
    3: optional bool isDropItem
}

struct BattleAnsweringReq {
    1: optional i32 cardIndex
    2: optional Common.AnswerLevel answerLevel
    3: optional list<string> userAnswers
    4: optional list<i32> times
    5: optional bool correctAnswer
    // The question's place in the battle's cards as the battle's info lists them, from 0, counted on as they come round
    // again: one for each place before it, answered, passed, or of a card that the game could not load. The same when
    // the answer is sent again.
    6: optional i32 turn
}

struct BattleAnsweringAck {
    1: optional i32 takePoint
    2: optional i32 totalAngryPoint
    3: optional i32 totalPoint // before takePoint is added
}

struct BattleSyncUpdateReq {}

struct BattleSyncUpdateAck {
    1: optional bool bothReady
    2: optional bool drawGame
    3: optional i32 otherTakePoint // since the last poll
    4: optional i32 otherTotalPoint
    5: optional i32 otehrComboCount
    6: optional i32 otherTakeAngryPoint // since the last poll
    7: optional i32 otherTotalAngryPoint
    8: optional i32 otherUseItemIndex
    9: optional i32 dropItemIndex
}

struct BattleResultReq {}

struct BattleResultAck {
    1: optional bool winner
    2: optional i16 winCount
    3: optional i16 loseCount
    5: optional i32 itemIndex
    6: optional i8 itemCount
    7: optional i32 userExp
    8: optional i16 takeUserExp
    9: optional Common.BattleResultGrade grade
    10: optional i16 winningStreak
    11: optional i16 otherWinningStreak
    12: optional i16 takeGradeScore
    13: optional i16 takeBonusScore
    14: optional i32 weeklyBattleScore
    15: optional i8 takeBonusExp
    16: optional bool levelUp
    17: optional bool expDoubleEvent
}

struct BattleRematchNtf {}

struct BattleResultExitNtf {}

struct BattleResultSyncUpdateReq {}

struct BattleResultSyncUpdateAck {
    1: optional Common.BattleRematchState state
}

struct BattleRematchInfoReq {}

struct BattleRematchInfoAck {
    1: optional Common.ContentsType matchContentsType
}

struct BattleRevivalWinningStreakReq {}

struct BattleRevivalWinningStreakAck {
    1: optional i32 goldKey
    2: optional i16 winningStreak
}

struct BattleOnlineFriendReq {}

struct BattleOnlineFriendAck {
    1: optional list<Common.MemberItem> memberItems
}

struct BattleFriendStartNtf {
    1: optional binary userGUID
}

struct BattleFriendInvitePushNtf {
    1: optional binary userGUID
}

struct BattleFriendStartCancelNtf {}

struct BattleFriendStartReplyNtf {
    1: optional bool accept
}

struct BattleFriendSyncUpdateReq {}

struct BattleFriendSyncUpdateAck {
    1: optional Common.BattleFriendState state
    2: optional string friendNickname
}

struct BattleTrainingStartNtf {
    1: optional i32 robotIndex
    2: optional Common.ContentsType contentsType
}

struct BattleTrainingExitNtf {}

service Battle {
    BattleLobbyEnterAck BattleLobbyEnterReq(1: BattleLobbyEnterReq request)
    void BattleLobbyExitNtf(1: BattleLobbyExitNtf request)
    void BattleLobbyStartNtf(1: BattleLobbyStartNtf request)
    BattleLobbyStartCancelAck BattleLobbyStartCancelReq(1: BattleLobbyStartCancelReq request)
    BattleLobbySyncUpdateAck BattleLobbySyncUpdateReq(1: BattleLobbySyncUpdateReq request)
    BattleLobbyMatchingInfoAck BattleLobbyMatchingInfoReq(1: BattleLobbyMatchingInfoReq request)
    BattleInfoAck BattleInfoReq(1: BattleInfoReq request)
    BattleItemUseAck BattleItemUseReq(1: BattleItemUseReq request)
    BattleAnsweringAck BattleAnsweringReq(1: BattleAnsweringReq request)
    BattleSyncUpdateAck BattleSyncUpdateReq(1: BattleSyncUpdateReq request)
    BattleResultAck BattleResultReq(1: BattleResultReq request)
    void BattleRematchNtf(1: BattleRematchNtf request)
    void BattleResultExitNtf(1: BattleResultExitNtf request)
    BattleResultSyncUpdateAck BattleResultSyncUpdateReq(1: BattleResultSyncUpdateReq request)
    BattleRematchInfoAck BattleRematchInfoReq(1: BattleRematchInfoReq request)
    BattleRevivalWinningStreakAck BattleRevivalWinningStreakReq(1: BattleRevivalWinningStreakReq request)
    BattleOnlineFriendAck BattleOnlineFriendReq(1: BattleOnlineFriendReq request)
    void BattleFriendStartNtf(1: BattleFriendStartNtf request)
    void BattleFriendInvitePushNtf(1: BattleFriendInvitePushNtf request)
    void BattleFriendStartCancelNtf(1: BattleFriendStartCancelNtf request)
    void BattleFriendStartReplyNtf(1: BattleFriendStartReplyNtf request)
    BattleFriendSyncUpdateAck BattleFriendSyncUpdateReq(1: BattleFriendSyncUpdateReq request)
    void BattleTrainingStartNtf(1: BattleTrainingStartNtf request)
    void BattleMatchingOptionNtf(1: BattleMatchingOptionNtf request)
    void BattleTrainingExitNtf(1: BattleTrainingExitNtf request)
}
