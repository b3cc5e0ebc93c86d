// Tables, notices, rewards and events that belong to no other domain.

include "Common.thrift"
include "Operator.thrift"

namespace cpp ThPacket.Etc

struct AdRewardRubyReq {}

struct AdRewardRubyAck {
    1: optional i32 Coin
}

struct AdRewardAttendanceReq {}

struct AdRewardAttendanceAck {
    1: optional list<Common.UserItemInfo> itemList // the bonus paid, at new totals; empty: none
}

struct CheckRubyAdViewsReq {}

struct CheckRubyAdViewsAck {
    1: optional bool exceed
    2: optional i32 count
}

struct AdRewardZentorTicketReq {}

struct AdRewardZentorTicketAck {
    1: optional bool success
}

struct AdRewardQELPTTicketReq {}

struct AdRewardQELPTTicketAck {
    1: optional bool success
}

struct ApplicationPauseNtf {
    1: optional bool pause
}

struct CommonFlagUpdateNtf {
    1: optional string key
    2: optional bool value
}

struct CommonFlagValueReq {
    1: optional string key
}

struct CommonFlagValueAck {
    1: optional bool value
}

struct ServerAliveTest {}

struct PushNotificationNtf {
    1: optional binary targetGUID
    2: optional Common.PushNotificationType type
}

struct PlaceVisitNtf {
    1: optional string placeName
}

struct PacketSafelyReceiveNtf {
    1: optional Operator.Operator op
}

struct RedundantConnectCheckReq {}

struct RedundantConnectCheckAck {
    1: optional bool diffAccountConnect // the account is in use on another device
}

struct PacketTransitionTokenReq {
    1: optional Operator.Operator op
}

struct PacketTransitionTokenAck {
    1: optional string transitionToken (secret)
}

struct PacketTransitionTokenDeleteNtf {
    1: optional string transitionToken (secret)
}

struct FirstTimeExperienceNtf {
    1: optional string actionName
    2: optional string deviceID (secret)
}

struct QACommandReq {
    1: optional string functionName
}

struct QACommandAck {
    1: optional i32 rubyCount
    2: optional i32 goldKeyCount
    3: optional i32 comboCount
    4: optional string errorMessage
}

struct StringDataReq {
    1: optional Common.LanguageType languageType
    2: optional string localStringVersion
}

struct StringDataAck {
    1: optional binary data // a packed string list as raw DEFLATE; absent when the client is up to date
    2: optional string stringVersion
}

struct TableDataReq {}

struct TableDataAck {
    1: optional string courseJson
}

struct ChangedInfoReq {
    1: optional bool integratedCourse
}

struct ChangedRoomInfo {
    1: optional binary roomGUID
    2: optional Common.ChangedRoomState state
}

struct ChangedInfoAck {
    1: optional list<ChangedRoomInfo> roomList
    2: optional list<Common.QuestInfo> questList
    3: optional i32 enableRoomCount
    4: optional Common.ContentsType contentsType
    5: optional i16 friendRequestCount // the requests received that wait for an answer
    6: optional i16 mailCount // the live mail, unclaimed and in time
}

struct UserItemListReq {}

struct UserItemListAck {
    13: optional list<Common.UserItemInfo> userItemList
}

struct NoticeInfoReq {
    1: optional Common.StoreType storeType
    4: optional i32 totalObtainCardCount
    5: optional string version
}

struct NoticeInfo {
    1: optional i64 index
    2: optional string type
    3: optional string title
    4: optional string message
    5: optional string imageURL
    6: optional string subType
    7: optional string subInfo
    8: optional bool needEventLog
    9: optional string detailBtnStringKey
}

struct NoticeInfoAck {
    1: optional list<NoticeInfo> noticeList
}

struct NoticeConfirmNtf {
    1: optional string subType
}

struct TutoringParticipationCheckReq {
    1: optional i32 noticeIndex
}

struct TutoringParticipationCheckAck {
    1: optional bool alreadyParticipated
    2: optional string url
}

struct GoldKeyUseReq {
    1: optional Common.GoldKeyUseType useType
    2: optional i32 needGoldKey
}

struct GoldKeyUseAck {
    1: optional i32 goldKey
}

struct ReviewEventRewardReq {}

struct ReviewEventRewardAck {
    1: optional i32 goldKey
}

struct PushFreeCouponReq {}

struct PushFreeCouponAck {
    1: optional Common.UserItemInfo itemInfo
}

struct OpenTreasureChestReq {
    1: optional Common.TreasureChestType type
}

struct OpenTreasureChestAck {
    4: optional list<Common.UserItemInfo> itemList
}

struct AttendanceEventInfoReq {}

struct AttendanceEventInfoAck {
    1: optional list<Common.BasicItemInfo> itemList
    2: optional i32 completeCount
    3: optional string bannerImageUrl
    4: optional string detailInfoUrl
}

struct LaboratoryEventInfoReq {}

struct LaboratoryEventInfoAck {
    1: optional bool completed
    2: optional i32 tryCount
}

struct LaboratoryEventStartNtf {}

struct SpeakingEventInfoReq {}

struct SpeakingEventInfoAck {
    1: optional i16 totalCount
    2: optional i16 currentCount
    3: optional list<i8> rewardCount
}

struct SpeakingSaveDataNtf {
    1: optional binary data
    2: optional i32 cardIndex
    3: optional Common.ContentsType contentsType
    4: optional double time
    5: optional string extraKey // in a conversation, the number of the line
}

struct RealRewardEventInfoReq {}

struct RealRewardEventInfo {
    1: optional string bannerImageUrl
    2: optional Common.ContentsType targetCourse
}

struct RealRewardEventInfoAck {
    1: optional list<RealRewardEventInfo> eventInfoList
}

struct RealRewardEventProgressInfoReq {}

struct RealRewardEventQuestInfo {
    1: optional Common.QuestInfo questInfo
    2: optional i32 rewardItemIndex
    3: optional i32 rewardItemCount
}

struct RealRewardEventProgressInfoAck {
    1: optional string bannerImageUrl
    2: optional string iconImageUrl
    3: optional list<RealRewardEventQuestInfo> questList
    4: optional Common.RealRewardEventState rewardState
    5: optional string rewardType
    6: optional Common.ContentsType targetCourse
}

struct RealRewardEventPrivacyInfoSubmitNtf {
    1: optional string phoneNumber (secret)
    2: optional i32 ageGroup
    3: optional i32 starRating
    4: optional bool over14YearsOld
    5: optional string parentName (secret)
    6: optional string parentRelation (secret)
    7: optional string parentEmail (secret)
}

struct RealRewardEventSubmittedPrivacyInfoReq {}

struct RealRewardEventSubmittedPrivacyInfoAck {
    1: optional string phoneNumber (secret)
    2: optional i32 ageGroup
    3: optional i32 starRating
    4: optional bool over14YearsOld
    5: optional string parentName (secret)
    6: optional string parentRelation (secret)
    7: optional string parentEmail (secret)
}

struct RealRewardEventRewardInfoReq {}

struct RealRewardEventRewardInfoAck {
    1: optional string popupImageUrl
}

service Etc {
    TutoringParticipationCheckAck TutoringParticipationCheckReq(1: TutoringParticipationCheckReq request)
    void ApplicationPauseNtf(1: ApplicationPauseNtf request)
    void CommonFlagUpdateNtf(1: CommonFlagUpdateNtf request)
    CommonFlagValueAck CommonFlagValueReq(1: CommonFlagValueReq request)
    AdRewardRubyAck AdRewardRubyReq(1: AdRewardRubyReq request)
    AdRewardAttendanceAck AdRewardAttendanceReq(1: AdRewardAttendanceReq request)
    CheckRubyAdViewsAck CheckRubyAdViewsReq(1: CheckRubyAdViewsReq request)
    AdRewardZentorTicketAck AdRewardZentorTicketReq(1: AdRewardZentorTicketReq request)
    AdRewardQELPTTicketAck AdRewardQELPTTicketReq(1: AdRewardQELPTTicketReq request)
    GoldKeyUseAck GoldKeyUseReq(1: GoldKeyUseReq request)
    void ServerAliveTest(1: ServerAliveTest request)
    void PushNotificationNtf(1: PushNotificationNtf request)
    ReviewEventRewardAck ReviewEventRewardReq(1: ReviewEventRewardReq request)
    UserItemListAck UserItemListReq(1: UserItemListReq request)
    PushFreeCouponAck PushFreeCouponReq(1: PushFreeCouponReq request)
    OpenTreasureChestAck OpenTreasureChestReq(1: OpenTreasureChestReq request)
    void PlaceVisitNtf(1: PlaceVisitNtf request)
    void PacketSafelyReceiveNtf(1: PacketSafelyReceiveNtf request)
    void SpeakingSaveDataNtf(1: SpeakingSaveDataNtf request)
    LaboratoryEventInfoAck LaboratoryEventInfoReq(1: LaboratoryEventInfoReq request)
    void LaboratoryEventStartNtf(1: LaboratoryEventStartNtf request)
    RealRewardEventInfoAck RealRewardEventInfoReq(1: RealRewardEventInfoReq request)
    RealRewardEventProgressInfoAck RealRewardEventProgressInfoReq(1: RealRewardEventProgressInfoReq request)
    void RealRewardEventPrivacyInfoSubmitNtf(1: RealRewardEventPrivacyInfoSubmitNtf request)
    RealRewardEventSubmittedPrivacyInfoAck RealRewardEventSubmittedPrivacyInfoReq(
        1: RealRewardEventSubmittedPrivacyInfoReq request)
    RealRewardEventRewardInfoAck RealRewardEventRewardInfoReq(1: RealRewardEventRewardInfoReq request)
    SpeakingEventInfoAck SpeakingEventInfoReq(1: SpeakingEventInfoReq request)
    void NoticeConfirmNtf(1: NoticeConfirmNtf request)
    RedundantConnectCheckAck RedundantConnectCheckReq(1: RedundantConnectCheckReq request)
    ChangedInfoAck ChangedInfoReq(1: ChangedInfoReq request)
    PacketTransitionTokenAck PacketTransitionTokenReq(1: PacketTransitionTokenReq request)
    void PacketTransitionTokenDeleteNtf(1: PacketTransitionTokenDeleteNtf request)
    void FirstTimeExperienceNtf(1: FirstTimeExperienceNtf request)
    NoticeInfoAck NoticeInfoReq(1: NoticeInfoReq request)
    StringDataAck StringDataReq(1: StringDataReq request)
    QACommandAck QACommandReq(1: QACommandReq request)
    AttendanceEventInfoAck AttendanceEventInfoReq(1: AttendanceEventInfoReq request)
    TableDataAck TableDataReq(1: TableDataReq request)
}
