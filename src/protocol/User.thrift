// Profiles, learning records and settings.

include "Common.thrift"
include "PacketResult.thrift"

namespace cpp ThPacket.User

enum UserDataCollectionName {
    Survey = 0,
    LearningFeedback = 1,
}

// Travels by name, inside the JSON of GroupTestInfoAck.
enum GroupTestGroupType {
    None = 0,
    Old = 1,
    New = 2,
    Yes = 3,
    No = 4,
    Apply = 5,
    Unapplied = 6,
}

struct MyUserInfoReq {}

struct MyUserInfoAck {
    1: optional i32 todayVisit
    2: optional i32 totalVisit
    4: optional string mention
    5: optional i32 chattingNewCount
    6: optional i64 serverTime // binary date-time
    7: optional list<bool> attendanceDays
    8: optional list<bool> learningGoalCompleteDays
}

struct OtherUserInfoReq {
    1: optional binary userGUID
}

struct OtherUserInfoAck {
    1: optional Common.MemberItem memberItem
    2: optional string mention
    3: optional binary groupGUID
    4: optional bool onlyFriendGuestBook
    5: optional bool openGuestBook
    6: optional i32 todayVisit
    7: optional i32 totalVisit
    8: optional i32 latestLoginTime // minutes ago
    9: optional Common.FriendState friendState
    10: optional i32 chattingNewCount
    11: optional list<Common.ContentsInfo> contentsInfoList
    12: optional bool reported
}

struct PhotoUploadNtf {
    1: optional binary photo // PNG
}

struct VisitMemberReq {
    1: optional i32 page
}

struct VisitMemberAck_Bin {
    1: optional i32 count
    2: optional binary memberData // packed MemberItem records
}

struct VisitMemberAck {
    1: optional list<Common.MemberItem> memberItems
}

struct UserReportNtf {
    1: optional binary userGUID
    2: optional string message
}

struct UpdateDataPrivacyInfoNtf {
    1: optional Common.Gender gender
    2: optional i32 ageGroup // the year of birth
    3: optional i32 avatarIndex
}

struct ExistNicknameReq {
    1: optional string nickname
}

struct ExistNicknameAck {
    1: optional bool exist
}

struct ExistRecommendNicknameReq {
    1: optional string nickname
    2: optional Common.CountryType countryType
}

struct ExistRecommendNicknameAck {
    1: optional bool exist
}

struct DashboardPageInfoReq {}

struct DashboardPageInfoAck {
    1: optional i32 todayObtainCardCount
    2: optional i32 totalLearningTime
    3: optional i32 totalAttendanceCount
    4: optional i32 consecutiveAttendanceDays
    5: optional bool joinedChallenge
    6: optional i32 forgottenCardCount
    7: optional i32 toBeForgottenCardCount
    8: optional i32 friendRoomCardCount
}

struct MonthlyAttendanceDaysReq {
    1: optional i32 year
    2: optional i32 month
}

struct MonthlyAttendanceDaysAck {
    1: optional list<bool> attendanceDays
    2: optional list<bool> learningGoalCompleteDays
    3: optional i32 maxConsecutiveCount
    4: optional i32 totalAttendanceCount
}

struct LMSLogDataReq {
    1: optional Common.DatePeriodType type
    2: optional bool compareLastData
}

struct LMSLogDataAck {
    1: optional list<Common.LMSLogData> datas
    2: optional list<Common.LMSLogData> lastDatas
    3: optional i64 lastDate // binary date-time
}

struct MyCoursesInfoReq {}

struct MyCoursesInfoAck {
    1: optional list<Common.ContentsInfo> contentsInfoList
}

struct ContentsInfoListReq {
    1: optional binary userGUID
}

struct ContentsInfoListAck {
    1: optional list<Common.ContentsInfo> contentsInfoList
}

struct LastLoginContentsInfoReq {}

struct LastLoginContentsInfoAck {
    1: optional Common.ContentsInfo contentsInfo
}

struct GroupTestInfoReq {
    1: optional Common.ContentsType contentsType
}

struct GroupTestInfoAck {
    1: optional string jsonArray
}

struct ChangeUserOptionNtf {
    1: optional Common.UserOptionFlag type
    2: optional bool enable
}

struct UserOptionReq {}

struct UserOptionAck {
    1: optional i8 startDoNotDisturbHour
    2: optional i8 endDoNotDisturbHour
}

struct GuideTutorialCompleteNtf {
    1: optional string key
}

struct GuideTutorialStatusReq {
    1: optional string key
}

struct GuideTutorialStatusAck {
    1: optional bool complete
}

struct GuideTutorialStatusListReq {}

struct GuideTutorialStatusListAck {
    1: optional map<string, bool> completeInfos
}

struct UserDataCollectionNtf {
    1: optional UserDataCollectionName name
    2: optional string jsonData
}

struct UserDataCollectionNtf2 {
    1: optional string key
    2: optional string jsonData
}

struct ChangeNicknameReq {
    1: optional string nickname
}

struct ChangeNicknameAck {
    1: optional PacketResult.ChangeNickname result
}

struct ChangeMentionNtf {
    1: optional string mention
    2: optional bool primise // the text is the resolution, not the status message
}

struct ChangePasswordNtf {
    1: optional string password (secret) // MD5 digest in lower-case hex
}

struct ChangeCountryCodeNtf {
    1: optional string countryCode
}

struct ChangeLanguageNtf {
    1: optional Common.LanguageType contentsLanguageType
    2: optional Common.LanguageType UILanguageType
}

struct ChangeUILanguageNtf {
    1: optional Common.LanguageType languageType
}

struct ChangeStudyScheduleNtf {
    1: optional i32 dailyLearningGoalTime // seconds
}

struct ChangeDailyGoalCardCountNtf {
    1: optional i32 cardCount
}

struct ChangeLearningTimeRemindNtf {
    1: optional i64 date // binary date-time
}

struct ChangePushDoNotDisturbTimeNtf {
    1: optional i8 startDoNotDisturbHour
    2: optional i8 endDoNotDisturbHour
}

service User {
    void ChangeLearningTimeRemindNtf(1: ChangeLearningTimeRemindNtf request)
    void GuideTutorialCompleteNtf(1: GuideTutorialCompleteNtf request)
    GuideTutorialStatusAck GuideTutorialStatusReq(1: GuideTutorialStatusReq request)
    void PhotoUploadNtf(1: PhotoUploadNtf request)
    OtherUserInfoAck OtherUserInfoReq(1: OtherUserInfoReq request)
    MyUserInfoAck MyUserInfoReq(1: MyUserInfoReq request)
    void ChangeStudyScheduleNtf(1: ChangeStudyScheduleNtf request)
    void ChangePasswordNtf(1: ChangePasswordNtf request)
    ChangeNicknameAck ChangeNicknameReq(1: ChangeNicknameReq request)
    void ChangeMentionNtf(1: ChangeMentionNtf request)
    VisitMemberAck_Bin VisitMemberReq(1: VisitMemberReq request)
    ExistNicknameAck ExistNicknameReq(1: ExistNicknameReq request)
    UserOptionAck UserOptionReq(1: UserOptionReq request)
    void ChangeUserOptionNtf(1: ChangeUserOptionNtf request)
    void ChangeUILanguageNtf(1: ChangeUILanguageNtf request)
    void UpdateDataPrivacyInfoNtf(1: UpdateDataPrivacyInfoNtf request)
    LMSLogDataAck LMSLogDataReq(1: LMSLogDataReq request)
    ExistRecommendNicknameAck ExistRecommendNicknameReq(1: ExistRecommendNicknameReq request)
    void ChangeCountryCodeNtf(1: ChangeCountryCodeNtf request)
    void ChangePushDoNotDisturbTimeNtf(1: ChangePushDoNotDisturbTimeNtf request)
    void ChangeLanguageNtf(1: ChangeLanguageNtf request)
    void UserDataCollectionNtf(1: UserDataCollectionNtf request)
    GuideTutorialStatusListAck GuideTutorialStatusListReq(1: GuideTutorialStatusListReq request)
    GroupTestInfoAck GroupTestInfoReq(1: GroupTestInfoReq request)
    void UserDataCollectionNtf2(1: UserDataCollectionNtf2 request)
    MonthlyAttendanceDaysAck MonthlyAttendanceDaysReq(1: MonthlyAttendanceDaysReq request)
    MyCoursesInfoAck MyCoursesInfoReq(1: MyCoursesInfoReq request)
    void UserReportNtf(1: UserReportNtf request)
    ContentsInfoListAck ContentsInfoListReq(1: ContentsInfoListReq request)
    LastLoginContentsInfoAck LastLoginContentsInfoReq(1: LastLoginContentsInfoReq request)
    void ChangeDailyGoalCardCountNtf(1: ChangeDailyGoalCardCountNtf request)
    DashboardPageInfoAck DashboardPageInfoReq(1: DashboardPageInfoReq request)
}
