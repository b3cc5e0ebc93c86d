// A lesson's answers, its result and spoken answers.

include "Common.thrift"

namespace cpp ThPacket.Answering

// How fast a native speaker's recording plays. Travels by name: it picks the recording of a line, and is the
// extraValue of PronunciationAssessmentReq.
enum SpeedType {
    origin = 0,
    fast = 1,
    slow = 2,
}

// What a spoken answer belongs to. Travels by name, as the type of PronunciationAssessmentReq.
enum PronunciationAssessmentType {
    cardSentence = 0,
    conversation = 1,
    laboratory = 2,
}

struct MidCheckingReq {
    1: optional Common.RoomType roomType
    2: optional binary roomGUID
    3: optional Common.StudyStepType stepType
    4: optional Common.InputType inputType
    5: optional bool correctAnswer
    6: optional i16 cardIndex
    7: optional Common.AnswerLevel answerLevel
    8: optional list<string> userAnswers
    9: optional i32 time // milliseconds
    10: optional Common.ContentsType contentsType
    11: optional i8 hintCount
    12: optional i8 errorCheckCount
    13: optional i8 listenRepeatCount
    14: optional Common.LearningType learningType
}

struct MidCheckingAck {}

struct AnsweringResultReq {
    1: optional Common.RoomType roomType
    2: optional binary roomGUID
    3: optional i16 cardIndex
    4: optional Common.ContentsType contentsType
    5: optional i32 totalTime // milliseconds
}

struct AnsweringResultAck {
    1: optional bool success
    2: optional i32 weeklyAnsweringScore
    3: optional i16 takeAnsweringScore
    4: optional i32 userExp
    5: optional i16 takeUserExp
    6: optional i32 answerComboCount
    7: optional i32 scoreUpdatedInfoFlag // bit 0 rank changed, 1 card is new, 2 room unlocked, 3 test due
    8: optional i32 userInfoExFlag // UserInfoExFlag bits
    9: optional i32 questionCount
    10: optional i32 memoCount
    11: optional bool levelUp
    12: optional i8 takePlusPackBonusScore
    13: optional i8 takeFriendInviteBonusExp
    14: optional i8 takeSpeakingBonusScore
    15: optional i8 takeSpeakingBonusExp
    16: optional i8 getStarMedal
    17: optional i8 getListeningMedal
    18: optional i8 takeDifficultyBonusScore
    19: optional i8 takeFastFriendBonusScore
    20: optional i8 takeStudyGroupBonusScore
    21: optional i8 takeComboBonusScore
    22: optional bool cardLiked
    23: optional bool cardDisliked
    24: optional i8 cardTierIndex
    25: optional bool expDoubleEvent
    26: optional bool diffAccountConnect // the account is in use on another device
    27: optional i8 avgSentenceScore
    28: optional i8 avgListeningScore
    29: optional i8 avgSpeakingScore
    30: optional i8 avgVocaScore
    31: optional i32 dailyGoalGoldKey // the day goal's gold keys that this lesson paid, 0 for none
}

struct AnsweringScoreNtf {
    1: optional i32 cardIndex
    2: optional Common.ContentsType contentsType
    3: optional Common.StudyStepType stepType
    4: optional i32 score
}

struct AnsweringChangeDifficultyNtf {
    1: optional Common.StudyStepType stepType
}

struct RetryAnsweringInClassroomNtf {}

struct STTStatistcsDataReq {
    1: optional i32 cardIndex
    2: optional Common.ContentsType contentsType
    3: optional string extraKey // in a conversation, the number of the line
}

struct STTStatistcsDataAck {
    1: optional i32 successRate
    2: optional i32 standardRate
}

struct STTResultNtf {
    1: optional i32 cardIndex
    2: optional Common.ContentsType contentsType
    3: optional bool success
    4: optional string text
    5: optional string extraKey // in a conversation, the number of the line
}

struct PronunciationAssessmentReq {
    1: optional binary audioData // a WAV file, as raw DEFLATE
    2: optional i32 cardIndex
    3: optional Common.ContentsType contentsType
    4: optional string type
    5: optional string extraKey // in a conversation, the number of the line
    6: optional bool isCompress
    7: optional string extraValue
}

struct PronunciationAssessmentAck {
    1: optional bool success
    2: optional string resultJsonText
    3: optional string originJsonText // the same assessment of the native recording
    4: optional i32 azureUsagePerMonth
}

struct WordPronAssessmentReq {
    1: optional binary audioData // a WAV file, as raw DEFLATE
    2: optional string word
}

struct WordPronAssessmentAck {
    1: optional string resultJsonText
}

service Answering {
    void RetryAnsweringInClassroomNtf(1: RetryAnsweringInClassroomNtf request)
    STTStatistcsDataAck STTStatistcsDataReq(1: STTStatistcsDataReq request)
    void STTResultNtf(1: STTResultNtf request)
    void AnsweringChangeDifficultyNtf(1: AnsweringChangeDifficultyNtf request)
    void AnsweringScoreNtf(1: AnsweringScoreNtf request)
    PronunciationAssessmentAck PronunciationAssessmentReq(1: PronunciationAssessmentReq request)
    AnsweringResultAck AnsweringResultReq(1: AnsweringResultReq request)
    MidCheckingAck MidCheckingReq(1: MidCheckingReq request)
    WordPronAssessmentAck WordPronAssessmentReq(1: WordPronAssessmentReq request)
}
