// The outcomes that answers report, each named after its operation.

namespace cpp ThPacket.PacketResult

enum Authentication {
    Success = 0,
    ExistOtherUser = 1,
    ReAuthentication = 2,
    LoginRestriction = 3,
    NotReentry = 4,
    NotExistAccount = 5,
    IdPasswordDifferent = 6,
    Fail = 7,
    ExistAccount = 8,
}

enum EmailUserCreate {
    Success = 0,
    ExistEmail = 1,
    InvalidEmail = 2,
    NotReentry = 3,
}

enum MemberLeave {
    Success = 0,
    NeedStudyGroupLeaderDelegate = 1,
}

enum ChangeNickname {
    Success = 0,
    ExistNickname = 1,
    LengthError = 2,
}

enum UseCoupon {
    Success = 0,
    InvalidCouponCode = 1,
    Expiration = 2,
    AlreadyUse = 3,
    SameDevice = 4,
    OnceDevice = 5,
    SameUser = 6,
    NotNewUser = 7,
    NotEventUser = 9,
    OnlyMyself = 10,
    OnlyGift = 11,
}

enum LuckyBoxOpen {
    Success = 0,
    NotEnoughCoin = 1,
    NotEnoughGoldKey = 2,
    AlreadyAvatar = 3,
    AlreadyWallpaper = 4,
}

enum ShopPurchase {
    Success = 0,
    NotEnoughCoin = 1,
    NotEnoughGoldKey = 2,
    AlreadyBuy = 3,
    DeveloperError = 4,
    NotExistProductId = 5,
}

enum InAppPurchaseAvailable {
    Success = 0,
    NeedRetry = 1,
    NeedPaymentComplete = 2,
}

enum Asking {
    Success = 0,
    NotExistRoom = 1,
}

enum BattleLobbyStartCancel {
    Success = 0,
    AlreadyStart = 1,
}

enum BattleItemUse {
    Success = 0,
    Miss = 1,
    CoolTime = 2,
}

enum PreCheckBoardPost {
    Success = 0,
    ConsecutionDelay = 1,
    Warning = 2,
    UsageRestrict = 3,
    UsageRestrict_Hour = 4,
}

enum StudyGroupCreate {
    Success = 0,
    AlreadyJoined = 1,
    AlreadyJoinWait = 2,
    NotEnoughGoldKey = 3,
    NotEnoughLevel = 4,
    ExistGroupName = 5,
}

enum StudyGroupJoin {
    Success = 0,
    AlreadyJoinWait = 1,
    MemberFull = 2,
    JoinRefuse = 3,
    NotEnoughLevel = 4,
    SuccessAndJoind = 5,
}

enum StudyGroupJoinCancel {
    Success = 0,
    JoinedStudyGroup = 1,
    NotJoinWait = 2,
}

enum StudyGroupLeave {
    Success = 0,
    NeedLeaderDelegate = 1,
}

enum StudyGroupDelete {
    Success = 0,
    NeedLeaderDelegate = 1,
}

enum FriendRequest {
    Success = 0,
    RequestRefuse = 1,
}

enum FriendAccept {
    Success = 0,
    FriendCountMax = 1,
    MyFriendCountMax = 2,
    NotExistRequest = 3,
}

enum CreateRoom {
    Success = 0,
    ExistRoom = 1,
    MyNoVacancy = 2,
    OhterNoVacancy = 3,
    InviteRefuse = 4,
    OtherTutorial = 5,
    AlreadyReserve = 6,
}

enum RoomReserve {
    Success = 0,
}
