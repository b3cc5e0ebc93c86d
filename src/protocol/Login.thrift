// Signing in, the account data and the first-run tutorial.

include "Common.thrift"
include "PacketResult.thrift"

namespace cpp ThPacket.Login

enum AuthenticationType {
    None = 0,
    AccountLogin = 1,
    AccountCreate = 2,
}

struct CheckDeviceIDReq {
    1: optional Common.StoreType storeType
    2: optional string deviceID
    3: optional list<string> tempDeviceIDs
}

struct CheckDeviceIDAck {
    1: optional bool newUserAutoLogin
    2: optional Common.LoginType loginType
}

struct AuthenticationReq {
    1: optional string deviceID
    2: optional Common.LoginType loginType
    3: optional string accessToken (secret)
    4: optional bool setting // links to the account that is signed in already
    5: optional Common.StoreType storeType
    6: optional AuthenticationType authType
    7: optional Common.CountryType countryType
}

struct OtherUserInfoInPlatformID {
    1: optional string myNickname
    2: optional string otherNickname
    3: optional Common.LoginType loginType
}

struct AuthenticationAck {
    1: optional PacketResult.Authentication result
    2: optional OtherUserInfoInPlatformID otherUserInfo
}

struct ChangePlatformIdNtf {}

struct PrepareAuthInfoReq {}

struct PrepareAuthInfoAck {
    1: optional bool school
}

struct LoginTypesWithDeviceIDReq {
    1: optional string deviceID
}

struct LoginTypesWithDeviceIDAck {
    1: optional list<Common.LoginType> loginTypes
}

struct EmailUserCreateReq {
    1: optional string email
    2: optional string password (secret) // MD5 digest in lower-case hex
    3: optional string deviceID
    4: optional Common.StoreType storeType
    5: optional bool setting // links to the account that is signed in already
    6: optional Common.CountryType countryType
}

struct EmailUserCreateAck {
    1: optional PacketResult.EmailUserCreate result
}

struct TempPasswordMailReq {
    1: optional string email
}

struct TempPasswordMailAck {
    1: optional bool sendSuccess
}

struct UserLogoutNtf {
    1: optional list<string> deviceIDs
}

struct MemberLeaveReq {}

struct MemberLeaveAck {
    1: optional PacketResult.MemberLeave result
}

struct LoginRestrictionInfoReq {}

struct LoginRestrictionInfoAck {
    1: optional i16 restrictionDay // 0 for none, negative for good
    2: optional string reason
    3: optional i64 endDate // binary date-time
}

struct AccountSocialLoginInfoReq {}

struct AccountSocialLoginInfoAck {
    1: optional bool google
    2: optional bool facebook
    3: optional bool email
    4: optional bool gameCenter
    5: optional bool kakao
    6: optional bool line
    7: optional bool apple
}

struct DisconnectSocialLoginNtf {
    1: optional Common.LoginType loginType
}

struct ChangeNewAccountReq {}

struct ChangeNewAccountAck {
    1: optional bool success
}

struct EmailAddressReq {
    1: optional string password (secret) // MD5 digest of a password to check, in lower-case hex
}

struct EmailAddressAck {
    1: optional string email
    2: optional string password (secret) // the digest asked about, when it is the account's password
}

struct AccountDataReq {
    1: optional Common.PlatformType platformType
    2: optional string deviceToken (secret)
    3: optional Common.StoreType storeType
    4: optional string deviceID
    5: optional Common.CountryType countryType
    6: optional i32 UTCDiffHour
    7: optional string appVerison
}

struct AccountDataAck_Bin {
    1: optional binary accountData // packed
    2: optional Common.CountryType countryType
    3: optional Common.LanguageType UILanguageType
    4: optional string email
    5: optional string inviteCode
    7: optional list<Common.UserItemInfo> durationItemList
    8: optional i32 VIPPoint
    9: optional i32 abilityTestLevel
    10: optional list<string> interestList
    11: optional string ageGroup
    12: optional i32 dailyGoalCardCount
}

struct AccountDataAck {
    1: optional Common.MemberItem memberItem
    2: optional i32 coin // rubies
    3: optional i32 goldKey
    4: optional i32 userInfoExFlag // UserInfoExFlag bits
    5: optional i32 userOptionFlag // UserOptionFlag bits
    6: optional i32 yearOfBirth
    9: optional string groupTestInfo // JSON
    10: optional i32 dailyLearningTime // seconds
    11: optional i32 dailyLearningGoalTime // seconds
    12: optional Common.LanguageType contentsLanguageType
    13: optional Common.ContentsType lastContentsType
    14: optional list<i32> battleItemIndices
    15: optional list<binary> blockMemberGUIDList
    16: optional list<Common.ContentsType> serviceContentsList
    17: optional list<Common.QuestInfo> questList
    18: optional list<Common.UserItemInfo> userItemList
    19: optional list<Common.UserCardItem> userCardItemList
    20: optional string email
    21: optional string inviteCode
    23: optional i32 VIPPoint
    24: optional i32 abilityTestLevel
    25: optional list<string> interestList
    26: optional string ageGroup
    27: optional i32 dailyGoalCardCount
}

struct UserInfoCompleteReq {
    1: optional Common.Gender gender
    2: optional string nickname
    4: optional i32 yearOfBirth
    5: optional bool thirdPartyOffer
    6: optional string countryCode
    7: optional Common.LanguageType contentsLanguageType
    8: optional Common.LanguageType UILanguageType
}

struct UserInfoCompleteAck {
    1: optional bool success
}

struct ContentsInfoReq {
    1: optional Common.ContentsType contentsType
}

struct ContentsInfoAck_Bin {
    1: optional binary contentsInfo // packed
    2: optional bool contentsLock
    3: optional i32 attendanceGainVIPPoint
}

struct ContentsInfoAck {
    1: optional i32 totalFriendRoomCount
    2: optional i32 contentsNoticeFlag // ContentsNoticeFlag bits
    4: optional i32 attendanceCount
    5: optional i16 friendRequestCount
    6: optional i16 enableRoomCount
    7: optional bool contentsLock
    8: optional i32 attendanceGainVIPPoint
}

struct StreetSelectInfoReq {}

struct StreetSelectInfoAck_Bin {
    1: optional binary streetData // packed
}

struct StreetSelectInfoAck {
    1: optional list<Common.StreetSelectContentsGroup> contentsGroupList
}

struct TutorialFinishReq {
    1: optional Common.StoreType storeType
}

struct TutorialFinishAck {}

struct TutorialAccountDeleteNtf {
    1: optional Common.StoreType storeType
}

struct TutorialMarkingPointInfoReq {}

struct TutorialMarkingPointInfoAck {
    1: optional Common.TutorialMarkingPointType markingPointType
}

struct TutorialUserCardInfoReq {}

struct TutorialUserCardInfoAck {
    1: optional list<Common.UserCardItem> userCardItemList
    2: optional map<Common.ContentsType, string> previewVideoUrls
}

service Login {
    CheckDeviceIDAck CheckDeviceIDReq(1: CheckDeviceIDReq request)
    AuthenticationAck AuthenticationReq(1: AuthenticationReq request)
    void ChangePlatformIdNtf(1: ChangePlatformIdNtf request)
    PrepareAuthInfoAck PrepareAuthInfoReq(1: PrepareAuthInfoReq request)
    LoginTypesWithDeviceIDAck LoginTypesWithDeviceIDReq(1: LoginTypesWithDeviceIDReq request)
    EmailUserCreateAck EmailUserCreateReq(1: EmailUserCreateReq request)
    TempPasswordMailAck TempPasswordMailReq(1: TempPasswordMailReq request)
    UserInfoCompleteAck UserInfoCompleteReq(1: UserInfoCompleteReq request)
    void UserLogoutNtf(1: UserLogoutNtf request)
    AccountDataAck_Bin AccountDataReq(1: AccountDataReq request)
    StreetSelectInfoAck_Bin StreetSelectInfoReq(1: StreetSelectInfoReq request)
    ContentsInfoAck_Bin ContentsInfoReq(1: ContentsInfoReq request)
    MemberLeaveAck MemberLeaveReq(1: MemberLeaveReq request)
    TutorialFinishAck TutorialFinishReq(1: TutorialFinishReq request)
    LoginRestrictionInfoAck LoginRestrictionInfoReq(1: LoginRestrictionInfoReq request)
    void TutorialAccountDeleteNtf(1: TutorialAccountDeleteNtf request)
    AccountSocialLoginInfoAck AccountSocialLoginInfoReq(1: AccountSocialLoginInfoReq request)
    void DisconnectSocialLoginNtf(1: DisconnectSocialLoginNtf request)
    ChangeNewAccountAck ChangeNewAccountReq(1: ChangeNewAccountReq request)
    TutorialMarkingPointInfoAck TutorialMarkingPointInfoReq(1: TutorialMarkingPointInfoReq request)
    TutorialUserCardInfoAck TutorialUserCardInfoReq(1: TutorialUserCardInfoReq request)
    EmailAddressAck EmailAddressReq(1: EmailAddressReq request)
}
