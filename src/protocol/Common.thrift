// The enumerations and records that several domains share.

enum LanguageType {
    Korean = 0,
    English = 1,
    Japanese = 2,
    Chinese = 3,
    Chinese_TW = 4,
    Vietnamese = 5,
    Spanish = 6,
    Indonesian = 7,
    Thai = 8,
    Russian = 9,
    German_DE = 10,
    French = 11,
    Portuguese_BR = 12,
    Max = 13,
} (declared_in = "core/Language.h")

// The market that an account belongs to.
enum CountryType {
    Korea = 0,
    Japan = 1,
    Global = 2,
    Max = 3,
} (declared_in = "core/Language.h")

// A course. Numbers without a name here are valid courses too, and pass through unchanged.
enum ContentsType {
    None = 0,
    EverydayLife = 5,
    TravelWords = 30,
    FirstWords = 31,
    SmallTalk = 32,
    AtWork = 33,
    EverydayKorean = 53,
    KoreanWords = 54,
    SuperBeginner20_V1 = 55,
    LoveExpert21 = 73,
    Waiter21 = 75,
    Max = 500,
}

// The level group of a course.
enum StreetType {
    None = 0,
    Beginner = 1,
    Elementary = 2,
    Preintermediate = 3,
    Intermediate = 4,
    Upperintermediate = 5,
    Advanced = 6,
    Max = 7,
}

enum StreetSelectContentsEmphasis {
    None = 0,
    New = 1,
    Best = 2,
    Sale = 3,
    ComingSoon = 4,
    Event = 5,
}

enum PlatformType {
    WindowsEditor = 7,
    IPhonePlayer = 8,
    Android = 11,
}

enum StoreType {
    None = 0,
    AppleAppStore = 1,
    GooglePlay = 2,
    NaverStore = 3,
    TStore = 4,
    B2B_School = 5,
    B2B_Company = 6,
    Max = 7,
}

enum LoginType {
    None = 0,
    Email = 1,
    Facebook = 2,
    Naver = 3,
    Guest = 4,
    Google = 5,
    GameCenter = 6,
    Kakao = 7,
    Line = 8,
    Apple = 9,
}

enum Gender {
    Male = 0,
    Female = 1,
    None = 5,
}

// Bit numbers in the word that holds an account's state.
enum UserInfoExFlag {
    SchoolAccount = 0,
    PaybackEventActivate = 1,
    PaybackEventJoined = 2,
    Empty4 = 3,
    ReviewEventReward = 4,
    TutorialFinished = 5,
    Empty5 = 6,
    StudyGroupJoined = 7,
    StudyGroupJoinWait = 8,
    Empty6 = 9,
    Empty7 = 10,
    BattleUnlock = 11,
    Empty9 = 12,
    Empty10 = 13,
    Empty11 = 14,
    Empty12 = 15,
    Empty13 = 16,
    Empty14 = 17,
    NeedGenderNickname = 18,
    ConnectedSocialAccount = 19,
    Empty15 = 20,
    NewUserCareReward = 24,
    ApplyEventSubsProduct = 26,
    ThirdPartyOffer = 28,
    CompletedDailyLearningReward = 29,
    NeedChangePasword = 30,
    Max = 31,
}

// Bit numbers in the word that holds a learner's settings.
enum UserOptionFlag {
    PushMessage = 0,
    PushDoNotDisturb = 1,
    PushMessageSound = 2,
    FriendNewsAtLogin = 3,
    FriendRankChangePopup = 4,
    StudyButtonHaptic = 5,
    StudyPastMode = 6,
    TTS = 7,
    GuestBookOpen = 8,
    GuestBookOnlyFriend = 9,
    GuestBookGMMessageHide = 10,
    LearningTimeRemind = 11,
    AllowFriendNewCard = 12,
    AllowFriendMoveIn = 13,
    ApplyDeepSpeech = 14,
    LearningInfoEnable = 15,
    Max = 16,
}

// Bit numbers in the word of things to announce when a course is entered.
enum ContentsNoticeFlag {
    NewWeeklyStart = 0,
    AttendanceBonus = 1,
    NewFriendNews = 2,
    AttendanceEvent = 4,
    InAppPurchaseEvent = 5,
    VIPLevelUp = 6,
    SevenDaysPlanEnd = 7,
    SevenDaysPlanPopup = 8,
    Max = 9,
}

// Bit numbers in a card's attribute word. The first four are the learning stages.
enum CardAttributeFlag {
    Study = 0,
    Review1 = 1,
    Review2 = 2,
    Assessment = 3,
    Bookmark = 4,
    Shadowing = 5,
    Wrong = 6,
    Max = 7,
}

enum TutorialMarkingPointType {
    AccountCreateComplete = 10,
    AvatarCreateComplete = 20,
    LevelTestComplete = 30,
    ContentsEnterComplete = 40,
    SentenceLearningComplete = 50,
    VocaLearningComplete = 60,
    ChallengeLearningComplete = 70,
    ChallengeQuizComplete = 80,
    ContentsSelectComplete = 90,
}

enum GoldKeyUseType {
    None = 0,
    ErrorCheck = 1,
    StudyBuildingNotify = 2,
    ContentsReset = 3,
    ListenRepeat = 4,
    Hint = 5,
    FriendRoomDirectReturn = 6,
    ChallengeProficiencyTest = 7,
    QuizQuizFee = 8,
    Max = 9,
}

enum PriceType {
    None = 0,
    Ruby = 1,
    GoldKey = 2,
    Cash = 3,
}

enum TreasureChestType {
    AttendanceBonus = 0,
    LaboratoryEventReward = 1,
}

enum PushNotificationType {
    Nudge = 0,
    Notify = 1,
    TutorialFriend = 2,
}

enum RealRewardEventState {
    None = 0,
    NeedPrivacyInfo = 1,
    ModifyPrivacyInfo = 2,
    WaitingForReward = 3,
    RewardComplete = 4,
}

enum DatePeriodType {
    Daily = 0,
    Weekly = 1,
    Monthly = 2,
    Yearly = 3,
}

enum LMSLogCategory {
    Study = 0,
    Contribution = 1,
    Other = 2,
}

enum LMSLogType {
    Count = 0,
    Percentage = 1,
    String = 2,
    Time = 3,
    FluctuationTime = 4,
    Rank = 5,
}

enum RoomType {
    None = 0,
    MyRoom = 1,
    Classroom = 2,
    FriendRoom = 3,
    ReviewRoom = 4,
    Battle = 5,
    OXQuiz = 6,
    Training = 7,
    Max = 8,
}

enum ChangedRoomState {
    Add = 0,
    Update = 1,
    Delete = 2,
    AddUpdate = 3,
}

// Whose move it is in a friend room.
enum StudyState {
    None = 0,
    Asking = 1,
    AskingWait = 2,
    Answering = 3,
    AnsweringWait = 4,
    Max = 5,
}

enum StudyStepType {
    None = 0,
    Preview = 1,
    Checking = 2,
    Voca = 3,
    Sentence = 4,
    Listening = 5,
    Speaking = 6,
    Result = 7,
}

enum InputType {
    None = 0,
    MultipleChoice = 1,
    Spelling = 2,
    Unscramble = 3,
    UnscrambleVertical = 4,
    Speaking = 5,
}

enum AnswerLevel {
    Level1 = 0,
    Level2 = 1,
    Level3 = 2,
    Max = 3,
}

// Whether a question asks for the word itself or for its meaning.
enum LearningType {
    Native = 0,
    Meaning = 1,
}

// How a broken combo is paid for.
enum ComboRevivalType {
    GoldKey = 0,
    InApp = 1,
    Item = 2,
    Premium = 3,
}

enum QuestType {
    None = 0,
    Guide = 1,
    Daily = 2,
    Quiz = 3,
    Achievement = 4,
    Event = 5,
    SevenDays = 6,
}

enum QuestState {
    Ready = 0,
    InProgress = 1,
    Reward = 2,
    Closed = 3,
}

// The action that a quest counts.
enum QuestCompleteType {
    None = 0,
    Guide_FriendInvite = 1,
    Guide_SendFriendCard = 2,
    Guide_OutsideFriendInvite = 3,
    Guide_MyInfoMention = 4,
    Guide_MyInfoPhoto = 5,
    Guide_MenuRankingVisit = 6,
    Guide_MyCardVisit = 7,
    Guide_CardCount = 8,
    Guide_ClassroomTurnCount = 9,
    Guide_RoomCount = 10,
    Guide_GuestBook = 11,
    Guide_ChallengeQuiz = 12,
    Guide_SeeDictionary = 13,
    Guide_ReadingExplanation = 14,
    Guide_CardAutoPlayer = 15,
    Guide_BattleTrainingCount = 16,
    Guide_ReviewRoomVisit = 17,
    Guide_FAQ = 18,
    Guide_IntellectBoardVisit = 19,
    Guide_ContentsOptionClick = 20,
    Guide_SettingsFunctionClick = 21,
    Guide_SettingsSoundClick = 22,
    Guide_SettingsInquiryClick = 23,
    Guide_StudyRecord = 24,
    Guide_Shadowing = 25,
    Guide_Max = 26,
    Daily_FriendTurnCount = 1000,
    Daily_ReviewCard1 = 1001,
    Daily_SpeakingCount = 1002,
    Daily_Shadowing = 1003,
    Daily_ChallengeQuiz = 1004,
    Daily_BattleTraining = 1005,
    Daily_Exp = 1006,
    Daily_BoardLike = 1007,
    Daily_StudyRecord = 1008,
    Daily_FastFriendBonus = 1009,
    Daily_DailyQuestComplete = 1010,
    Daily_QELPT = 1011,
    Daily_Zentor = 1012,
    Quiz_Start = 3000,
    Quiz_Retry = 3001,
    Quiz_Exp = 3002,
    Achieve_Learning_CardCollector = 3003,
    Achieve_Learning_ReviewKing = 3004,
    Achieve_Learning_NativeSpeaker = 3005,
    Achieve_Learning_LearningMaster = 3006,
    Achieve_Learning_Review1Master = 3007,
    Achieve_Learning_Review2Master = 3008,
    Achieve_Learning_FinalMaster = 3009,
    Achieve_Learning_CardPlayer = 3010,
    Achieve_Learning_UseHint = 3011,
    Achieve_Learning_ErrorCheck = 3012,
    Achieve_Learning_Shadowing = 3013,
    Achieve_Learning_VocaCollector = 3014,
    Achieve_Learning_SentenceCollector = 3015,
    Achieve_Learning_DailyObjective = 3016,
    Achieve_Social_Chat = 3017,
    Achieve_Social_GetLike = 3018,
    Achieve_Social_GetWeeklyCrown = 3019,
    Achieve_Social_GetWeeklyMedal = 3020,
    Achieve_Social_OXQuiz = 3021,
    Achieve_Social_JumpQuiz = 3022,
    Achieve_Social_FriendRoomNudge = 3023,
    Achieve_Social_FastReply = 3024,
    Achieve_Social_FriendRoomTurn = 3025,
    Achieve_Game_JumpQuiz = 3026,
    Achieve_Game_OXQuiz = 3027,
    Achieve_Game_BattleRandomMatch = 3028,
    Achieve_Game_BattleTraining = 3029,
    Achieve_Game_ComboCount = 3030,
    Achieve_Game_LevelUp = 3031,
    Achieve_Game_QuestComplete = 3032,
    Achieve_Game_BattleBotRobo = 3033,
    Achieve_Game_BattleBotKyle = 3034,
    Achieve_Game_BattleBotHenson = 3035,
    Achieve_Game_BattleBotSarah = 3036,
    Achieve_Game_BattleBotChambo = 3037,
    Achieve_Game_BattleBotLuke = 3038,
    Achieve_Game_BattleBotJohn = 3039,
    Achieve_Game_BattleBotFrank = 3040,
    Achieve_Game_BattleBotNox = 3041,
    Achieve_Game_BattleBotLex = 3042,
    Achieve_Etc_AvatarCollector = 3043,
    Achieve_Etc_WallpaperCollector = 3044,
    Achieve_Etc_AchievementCount = 3045,
    Achieve_Etc_ContinuationAttendance = 3046,
    Achieve_Etc_MyVisitCount = 3047,
    Achieve_Etc_OtherVisitCount = 3048,
    Achieve_Etc_DefaultNickname = 3049,
    Achieve_Etc_AchievementHiddenCount = 3050,
    Achieve_Hidden_DirectReturn = 3051,
    Achieve_Hidden_GrateAttendanceReward = 3052,
    Achieve_Hidden_ShowMeTheMoney = 3053,
    Achieve_Hidden_CardBookmark = 3054,
    Achieve_Hidden_ListenAgain = 3055,
    Achieve_Hidden_ChangeNickname = 3056,
    Achieve_Hidden_ThreeConsecutiveWrong = 3057,
    Achieve_Hidden_GoldKeyCollector = 3058,
    Achieve_Hidden_RubyCollector = 3059,
    Achieve_Hidden_JumpQuizHigher = 3060,
    Achieve_Hidden_BattleBotMystery = 3061,
    Achieve_Hidden_BattleBotMaster = 3062,
    Achieve_Hidden_Cinderella = 3063,
    Achieve_Game_QELPT_pass = 3064,
    Achieve_Social_QELPT = 3065,
    Achieve_Game_Zentor_Win = 3066,
    Achieve_Game_Zentor_deuce = 3067,
    Achieve_Social_Zentor = 3068,
    Achieve_Game_Zentor_Silver = 3069,
    Achieve_Game_Zentor_Gold = 3070,
    Achieve_Game_Zentor_Platinum = 3071,
    Achieve_Game_Zentor_Master = 3072,
    Event_Subscription_Revenue = 4000,
    Event_Learning_Master = 4001,
    Event_PassFinalConversation_1 = 4002,
    Event_PassFinalConversation_2 = 4003,
    Event_PassFinalConversation_3 = 4004,
    Event_PassTheQuiz_1 = 4005,
    SevenDays_LearningObjectiveComplete = 5000,
    SevenDays_FriendRoomMake = 5001,
    SevenDays_FriendTurnCount = 5002,
    SevenDays_ReviewRoomVisit = 5003,
    SevenDays_ReviewCardCount = 5004,
    SevenDays_TryQuiz = 5005,
    SevenDays_QELPT_Try = 5006,
    SevenDays_VisitMyInfo = 5007,
    SevenDays_CardAutoPlayer = 5008,
    SevenDays_VisitFAQ = 5009,
    SevenDays_TakePartInZentor = 5010,
    SevenDays_BattleTrainingCount = 5011,
    SevenDays_MenuRankingVisit = 5012,
    SevenDays_VisitCourseList = 5013,
    SevenDays_StudyGroupJoin = 5014,
    SevenDays_VRStudyRoomChangeRule = 5015,
}

enum ChallengeType {
    None = 0,
    ComboCount = 1,
    ObtainCardCount = 2,
    FriendTurnCount = 3,
}

// Max stands for no medal.
enum MedalType {
    Gold = 0,
    Silver = 1,
    Bronze = 2,
    Max = 3,
}

enum MyBattleLobbyState {
    None = 0,
    MemberFinding = 1,
    MemberFinded = 2,
}

enum BattleFriendState {
    None = 0,
    Requset = 1,
    Cancel = 2,
    Accept = 3,
    Refuse = 4,
}

enum BattleRematchState {
    None = 0,
    MemberReady = 1,
    MemberExit = 2,
    Start = 3,
}

enum BattleResultGrade {
    S = 0,
    A = 1,
    B = 2,
    C = 3,
    F = 4,
}

enum FriendState {
    None = 0,
    Friend = 1,
    Request = 2,
}

enum SortType {
    Descending = 0,
    Ascending = 1,
}

enum BoardType {
    Study = 0,
    Play = 1,
    StudyInCard = 2,
    Free = 3,
    MyPost = 4,
}

enum RankingKind {
    None = 0,
    LibraryFriendScore = 1,
    LibraryFriendCombo = 2,
    BattleScore = 3,
    StudyGroup = 4,
    Intellect = 5,
    OXQuiz = 6,
    JumpQuiz = 7,
    ProficiencyTest = 8,
    QuizQuiz = 9,
}

enum RankingSpan {
    None = 0,
    Overall = 1,
    Building = 2,
}

// Memebers are the learner's friends.
enum RankingRange {
    None = 0,
    Memebers = 1,
    Top100 = 2,
}

enum MailType {
    None = 0,
    GM_Message = 1,
    GM_Caution = 2,
    FreePassCouponCode = 4,
    UsedCouponCode = 5,
    Adpopcorn = 6,
    FriendInvite = 7,
    GuestBookEvent = 8,
    GiftCashback = 9,
    LoginRewardEvent = 10,
    AttendanceReward = 11,
    LevelUpBonus = 12,
    SpeakingEvent = 13,
    DailyLearningReward = 14,
    WeeklyLMSLogData = 16,
    BuildingLaunchingEvent = 17,
    FacebookConnectReward = 18,
    MonthlyLMSLogData = 19,
    FreeUserCare = 20,
    ReviewEventReward = 21,
    LuckyBox = 22,
    LuckyBoxReturn = 23,
    GiftFreePassCouponCode = 24,
    Promotion = 25,
    Event = 26,
    SevenDaysQuest = 27,
    Quest = 28,
    ChallengeInvitation = 29,
}

enum MailItemType {
    None = 0,
    Item = 1,
    Avatar = 2,
    Wallpaper = 3,
    BackgroundEffect = 5,
}

// The vocabulary of the tables that client and server share.

enum AnsweringType {
    Sentence = 0,
    VOCA = 1,
    Max = 2,
}

enum AnsweringDifficulty {
    None = 0,
    Easy = 1,
    Normal = 2,
}

enum GameDifficulty {
    None = 0,
    Easy = 1,
    Normal = 2,
}

enum CardType {
    Image = 0,
    VOCA = 1,
    TOEIC = 2,
}

enum CourseType {
    None = 0,
    Basic = 1,
    Challenge = 2,
}

enum ReviewingType {
    OX = 0,
    Modify = 1,
}

enum RewardType {
    None = 0,
    GoldKey = 1,
    Ruby = 2,
    Exp = 3,
}

enum ItemKind {
    None = 0,
    Face = 1,
    Hair = 2,
    Top = 3,
    Bottom = 4,
    Shoes = 5,
    Skin = 6,
    Dye = 7,
    HairAccessory = 8,
    Necklace = 9,
    FaceAccessory = 10,
    Aura = 11,
    Weapon = 12,
    OnePiece = 13,
    WallPaper = 50,
    Disguise = 51,
    BackgroundEffect = 52,
    Goldkey = 100,
    Ruby = 101,
    ComboRevival = 201,
    CardReset = 202,
    ChangeNickname = 203,
    ChangeGroupName = 204,
    ExpandGroupMember = 205,
    Subscription = 206,
}

enum ItemCategory {
    None = 0,
    Parts = 1,
    Dye = 2,
    Cash = 3,
    Battle = 4,
    Etc = 5,
    WallPaper = 6,
    BuffPotion = 7,
    RandomBox = 8,
    BackgroundEffect = 9,
    Disguise = 10,
}

enum ShopType {
    None = 0,
    Building = 1,
    Avatar = 2,
    WallPaper = 3,
    Coin = 4,
    GoldKey = 5,
    Battle = 6,
    Classic = 7,
    Etc = 8,
    BackgroundEffect = 9,
}

enum InAppProductType {
    None = 0,
    Ruby = 1,
    GoldKey = 2,
    Wallpaper = 3,
    Avatar = 4,
    Item = 5,
    AutoRenewableSubscription = 6,
    NonRenewingSubscription = 7,
    StudyBuilding = 8,
    ComboRevival = 9,
    BackgroundEffect = 10,
    PromotionPackage = 11,
    Parts = 12,
    Dye = 13,
}

enum ObtainType {
    Default = 0,
    Shop = 1,
    Event = 2,
    Premium = 3,
    GM = 4,
}

enum BuffType {
    None = 0,
    Score = 1,
    Exp = 2,
}

struct MemberItem {
    1: optional binary userGUID
    2: optional string nickname
    3: optional string groupName
    4: optional i32 photoVersion // 0 without a picture
    5: optional i32 avatarVFXIndex
    6: optional i32 exp
    7: optional string countryCode
    8: optional i8 tierIndex
    9: optional list<i32> equipItems
}

struct StudyGroupMemberItem {
    1: optional i32 contribution
    2: optional i32 totalContribution
    3: optional MemberItem memberItem
    4: optional i32 latestLoginTime // minutes ago
}

struct ChattingRoomInfo {
    1: optional MemberItem memberItem
    2: optional string message
    3: optional i32 elapsedMinute // minutes ago
    4: optional i32 newCount
}

struct BaseStudyGroupInfo {
    1: optional binary groupGUID
    2: optional string groupName
    3: optional string leaderName
    4: optional i32 photoVersion // 0 without a picture
    5: optional i32 memberCount
}

struct BasicCardInfo {
    1: optional i32 cardIndex
    2: optional ContentsType contentsType
    3: optional string vocabulary
    4: optional string cardImageUrl
    5: optional string voiceUrl
    6: optional string vocaVoiceUrl
    7: optional string cardDBUrl // where the card's lesson data is
}

struct UserCardItem {
    1: optional BasicCardInfo baseCardInfo
    2: optional i32 cardAttributFlag // CardAttributeFlag bits
    3: optional i8 basicStars
    4: optional i8 listeningStars
    5: optional bool passedSpeaking
}

struct BasicItemInfo {
    1: optional i32 itemIndex
    2: optional i32 itemCount
}

struct UserItemInfo {
    1: optional i32 itemIndex
    2: optional i32 itemCount
    3: optional list<i32> attachItems // for hair, its dye
    5: optional i16 remainDays
}

struct DialogRoomProgressInfo {
    1: optional i32 step1Progress // percent
    2: optional i32 step1Grade
    3: optional i32 step2Progress // percent
    4: optional i32 step2Grade
    5: optional i32 step3Progress // percent
    6: optional i32 step3Grade
}

struct ObtainCardInfo {
    1: optional i16 studyCardCount
    2: optional i16 review1CardCount
    3: optional i16 review2CardCount
    4: optional i16 assessmentCardCount
    5: optional DialogRoomProgressInfo dialogRoomProgressInfo
}

struct ContentsInfo {
    1: optional ContentsType contensType
    2: optional ObtainCardInfo obtainCardInfo
    3: optional i32 weeklyBestScore
    4: optional i32 bestComboCount
    5: optional string coverImageUrl
}

struct ServiceContentsInfo {
    1: optional string coverImageUrl
    2: optional ContentsType contensType
    3: optional ObtainCardInfo obtainCardInfo
    4: optional i32 userCount
    5: optional i32 likeCount
    6: optional bool liked
    7: optional i8 enableFriendRoomCount
    8: optional i32 accessSortValue
    9: optional i32 progressSortValue
    10: optional i32 popularSortValue
}

struct ActivatedContentsInfo {
    1: optional ContentsType contentsType
    2: optional i8 enableRoomCount
}

struct LearningTogetherContentsInfo {
    1: optional ContentsType contensType
    2: optional bool studying
    3: optional i16 learningRoomCount
}

struct StreetSelectContentsInfo {
    1: optional ContentsType contentsType
    2: optional i8 enableRoomCount
    3: optional i8 ProgressRatio
    4: optional StreetSelectContentsEmphasis contentsEmphasis
    5: optional CardAttributeFlag cardAttributeFlag
}

struct StreetSelectContentsGroup {
    1: optional StreetType streetType
    2: optional list<StreetSelectContentsInfo> contentsInfoList
}

struct QuizQuizRoomInfo {
    1: optional ContentsType contentsType
}

struct SevenDaysPlanInfo {
    1: optional ContentsType startContentsType
}

struct LMSLogData {
    1: optional LMSLogCategory category
    2: optional LMSLogType type
    3: optional string key
    4: optional string value
    5: optional bool isPremium
}

struct QuestInfo {
    1: optional i32 questIndex
    2: optional QuestState state
    3: optional i32 progressValue
    4: optional i8 repeatCount // the stage, from 1
    5: optional bool newQuest
}

struct RankingItem {
    1: optional i32 rank
    2: optional i32 value
    3: optional i32 subValue // wins, in the battle ranking
    4: optional MemberItem memberItem
}

struct RoomInfo {
    1: optional binary roomGUID
    2: optional StudyState studyState
    3: optional MemberItem studyMember
    4: optional i32 turn
    5: optional string chatMessage
    6: optional bool FastReply
    7: optional ContentsType contentsType
}
