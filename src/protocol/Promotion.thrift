// The payback event: missions that earn a refund.

namespace cpp ThPacket.Promotion

enum PaybackEventState {
    None = 0,
    InProgress = 1,
    Success = 2,
    Fail = 3,
}

enum PaybackMissionState {
    None = 0,
    InProgress = 1,
    SubmitComplete = 2,
    InspectAfterSubmit = 3,
    AdminFeedback = 4,
    InspectAfterFeedback = 5,
    Success = 6,
    Fail = 7,
}

enum PaybackProgressState {
    None = 0,
    PaybackWaiting = 1,
    PaybackComplete = 2,
}

struct PaybackProgressInfoReq {}

struct PaybackWeeklyMissionInfo {
    1: optional i32 missionIndex
    2: optional i32 weekNumber
    3: optional PaybackMissionState missionState
    4: optional string titleStringKey
    5: optional i16 progressValue
    6: optional i16 goalValue
    7: optional i64 deadlineTime // binary date-time
    8: optional bool enableSubmitButton
}

struct PaybackProgressInfoAck {
    1: optional i32 weekNumber
    2: optional i32 paybackCash
    3: optional i32 dailyMissionPassTicket
    4: optional string bannerImageUrl
    5: optional list<PaybackWeeklyMissionInfo> missionList
    6: optional PaybackProgressState paybackState
    7: optional PaybackEventState eventState
    9: optional bool needBasicPrivacyInfo
    10: optional string descriptionPageUrl
    11: optional string noticeStringKey
    12: optional bool needBankPrivacyInfo
}

struct PaybackWeeklyMissionInfoReq {}

struct PaybackWeeklyMissionInfoAck {
    1: optional list<PaybackWeeklyMissionInfo> missionList
}

struct PaybackDailyMissionDetailInfoReq {
    1: optional i32 year
    2: optional i32 month
}

struct PaybackDailyMissionInfo {
    1: optional PaybackMissionState missionState
    3: optional string titleStringKey
    4: optional i16 progressValue
    5: optional i16 goalValue
    6: optional bool usedPassTicket
}

struct PaybackDailyMissionDetailInfoAck {
    1: optional list<PaybackDailyMissionInfo> missionInfos
    2: optional i32 maxConsecutiveCount
    3: optional i32 totalAttendanceCount
    4: optional i64 eventStartTime // binary date-time
}

struct PaybackPostingMissionRemainTimeReq {
    1: optional i32 missionIndex
}

struct PaybackPostingMissionRemainTimeAck {
    1: optional i32 remainTime // minutes
    2: optional string postUrl
}

struct PaybackPostingMissionUrlSubmitReq {
    1: optional i32 missionIndex
    2: optional string postUrl
}

struct PaybackPostingMissionUrlSubmitAck {
    1: optional PaybackWeeklyMissionInfo missionInfo
}

struct PaybackPostingMissionFeedbackReq {
    1: optional i32 missionIndex
}

struct PaybackPostingMissionFeedbackAck {
    1: optional string feedbackMessage
}

struct PaybackSubmitPrivacyInfoReq {
    1: optional string email (secret)
    2: optional string phoneNumber (secret)
    3: optional string bankName
    4: optional string bankAccountNumber (secret)
    5: optional string bankAccountName (secret)
}

struct PaybackSubmitPrivacyInfoAck {}

struct PaybackWithdrawalInfoReq {}

struct PaybackWithdrawalLog {
    1: optional i64 completeDate // binary date-time
    2: optional i32 savedCash
}

struct PaybackWithdrawalInfoAck {
    1: optional i32 savedCash
    2: optional i32 withdrawnCash
    3: optional string bankName
    4: optional string bankAccountName (secret)
    5: optional list<PaybackWithdrawalLog> withdrawlLogList
}

service Promotion {
    PaybackProgressInfoAck PaybackProgressInfoReq(1: PaybackProgressInfoReq request)
    PaybackWeeklyMissionInfoAck PaybackWeeklyMissionInfoReq(1: PaybackWeeklyMissionInfoReq request)
    PaybackDailyMissionDetailInfoAck PaybackDailyMissionDetailInfoReq(1: PaybackDailyMissionDetailInfoReq request)
    PaybackPostingMissionRemainTimeAck PaybackPostingMissionRemainTimeReq(1: PaybackPostingMissionRemainTimeReq request)
    PaybackPostingMissionUrlSubmitAck PaybackPostingMissionUrlSubmitReq(1: PaybackPostingMissionUrlSubmitReq request)
    PaybackPostingMissionFeedbackAck PaybackPostingMissionFeedbackReq(1: PaybackPostingMissionFeedbackReq request)
    PaybackSubmitPrivacyInfoAck PaybackSubmitPrivacyInfoReq(1: PaybackSubmitPrivacyInfoReq request)
    PaybackWithdrawalInfoAck PaybackWithdrawalInfoReq(1: PaybackWithdrawalInfoReq request)
}
