// Unit quizzes, exams and the weekly contest.

include "Common.thrift"

namespace cpp ThPacket.Quiz

struct QuizRankingItem {
    1: optional binary rankingGUID
    2: optional i32 rank
    3: optional i32 score
    4: optional string message
    5: optional Common.MemberItem memberItem
}

struct QuizChallengeInfo {
    1: optional i32 testReviewUnitIndex // the quiz unit, from 1
    2: optional i32 rank
    3: optional i32 tryCount
    4: optional i32 score
    5: optional bool disable
    6: optional bool openTry // a try has been paid for and its result not taken yet
}

struct QuizInfoReq {
    1: optional i32 testReviewUnitIndex // the quiz unit, from 1
}

struct QuizInfoAck {
    1: optional i32 tryCount
    2: optional bool passed
    3: optional i32 quizLimitTime // seconds
    4: optional i32 goldKey // the learner's gold keys once the try is paid for
}

struct QuizResultReq {
    1: optional i32 testReviewUnitIndex // the quiz unit, from 1
    2: optional i32 takeScore
}

struct QuizResultAck {
    1: optional i32 rank
    2: optional i32 scoreUpdatedInfoFlag // bit 0 rank changed, 1 card is new, 2 room unlocked, 3 test due
    5: optional binary rankingGUID
}

struct RetryQuizNtf {}

struct QuizRankingReq {
    1: optional i32 testReviewUnitIndex // the quiz unit, from 1
}

struct QuizRankingAck_Bin {
    1: optional i32 count
    2: optional binary rankingData // count packed records
}

struct QuizRankingAck {
    1: optional list<QuizRankingItem> rankingItems
}

struct QuizRankingMessageNtf {
    1: optional binary rankingGUID
    2: optional string message
}

struct QuizChallengeInfoReq {}

struct QuizChallengeInfoAck {
    1: optional list<QuizChallengeInfo> infos
}

struct QuizQuizMemberInfo {
    1: optional Common.MemberItem memberItem
    2: optional i32 weeklyScore
    3: optional i32 reactionTime // milliseconds
    4: optional i32 typing // inputs a minute
    5: optional i32 ability // percent
}

struct QuizQuizPrepareInfoReq {}

struct QuizQuizPrepareInfoAck {
    1: optional Common.ContentsType thisWeekCourse
    2: optional Common.InputType thisWeekInputType
    3: optional i32 rank
    4: optional i32 weeklyScore
    5: optional i32 weeklyWinCount
    6: optional i32 weeklyLoseCount
    7: optional i32 reactionTime // milliseconds
    8: optional i32 typing // inputs a minute
    9: optional i32 ability // percent
    10: optional i32 todayTryCount
}

struct QuizQuizStartInfoReq {
    1: optional list<binary> rematchUserList
}

struct QuizQuizStartInfoAck {
    1: optional list<QuizQuizMemberInfo> memberInfos
}

struct QuizQuizResultInfoReq {
    1: optional binary firstPlaceUserGUID
    2: optional binary secondPlaceUserGUID
    3: optional binary thirdPlaceUserGUID
    4: optional i32 correctCount
    5: optional i32 wrongcount
    6: optional i32 reactionTime // milliseconds
    7: optional i32 typing // inputs a minute
    8: optional Common.InputType inputType
    9: optional Common.ContentsType contentsType
    10: optional list<i32> correctCardList
    12: optional list<i32> wrongCardList
    13: optional list<i32> score
}

struct QuizQuizResultInfoAck {
    1: optional i32 rank
    2: optional i32 weeklyScore
}

struct QuizQuizRematchListReq {}

struct QuizQuizRematchListAck {
    1: optional list<QuizQuizMemberInfo> memberInfos
}

struct ExamResultReq {
    1: optional i32 testReviewUnitIndex // the quiz unit, from 1
    2: optional i32 takeScore
}

struct ExamResultAck {}

struct ProficiencyTestInfoReq {}

struct ProficiencyTestInfoAck {
    2: optional i32 weeklyBestScore
}

struct ProficiencyTestResultReq {
    1: optional i32 takeScore
}

struct ProficiencyTestResultAck {
    1: optional i32 rank
    2: optional i32 takeRankingScore
    3: optional i32 totalRankingScore
}

service Quiz {
    QuizInfoAck QuizInfoReq(1: QuizInfoReq request)
    QuizResultAck QuizResultReq(1: QuizResultReq request)
    void RetryQuizNtf(1: RetryQuizNtf request)
    QuizRankingAck_Bin QuizRankingReq(1: QuizRankingReq request)
    void QuizRankingMessageNtf(1: QuizRankingMessageNtf request)
    QuizChallengeInfoAck QuizChallengeInfoReq(1: QuizChallengeInfoReq request)
    ExamResultAck ExamResultReq(1: ExamResultReq request)
    ProficiencyTestInfoAck ProficiencyTestInfoReq(1: ProficiencyTestInfoReq request)
    ProficiencyTestResultAck ProficiencyTestResultReq(1: ProficiencyTestResultReq request)
    QuizQuizPrepareInfoAck QuizQuizPrepareInfoReq(1: QuizQuizPrepareInfoReq request)
    QuizQuizStartInfoAck QuizQuizStartInfoReq(1: QuizQuizStartInfoReq request)
    QuizQuizResultInfoAck QuizQuizResultInfoReq(1: QuizQuizResultInfoReq request)
    QuizQuizRematchListAck QuizQuizRematchListReq(1: QuizQuizRematchListReq request)
}
