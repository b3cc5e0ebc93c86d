// The learner's cards, bookmarks and memos.

include "Common.thrift"

namespace cpp ThPacket.UserCard

struct CardDetailInfoReq {
    1: optional i32 cardIndex
    2: optional Common.ContentsType contentsType
}

struct CardDetailInfoAck {
    2: optional i32 questionCount
    3: optional i32 memoCount
}

struct CardResetReq {}

struct CardResetAck {
    1: optional bool success
    2: optional i32 goldKey
}

struct ChangeBookmarkNtf {
    1: optional i32 cardIndex
    2: optional Common.ContentsType contentsType
    3: optional bool mark
}

struct CoverImageUrlReq {
    1: optional Common.ContentsType contentsType
}

struct CoverImageUrlAck {
    5: optional string coverImageUrl
}

struct CardLikeUpdateNtf {
    1: optional Common.ContentsType contentsType
    2: optional i32 cardIndex
    3: optional bool like
    4: optional bool dislike
}

struct BasicCardInfoReq {
    1: optional Common.ContentsType contentsType
    2: optional i32 cardIndex
}

struct BasicCardInfoAck {
    1: optional Common.BasicCardInfo cardInfo
}

struct BasicCardInfoListReq {
    1: optional Common.ContentsType contentsType
    2: optional list<i32> cardIndexes
}

struct BasicCardInfoListAck {
    1: optional list<Common.BasicCardInfo> cardInfos
}

struct MyCardAnalyticsInfoReq {}

struct MyCardAnalyticsInfoAck {
    1: optional i32 obtainedCardCount
    2: optional i32 forgottenCardCount
    3: optional i32 toBeForgottenCardCount
}

struct ForgottenCardInfoListReq {}

struct ForgottenCardInfoListAck {
    1: optional list<Common.BasicCardInfo> cardInfos
}

struct ToBeForgottenCardInfoListReq {}

struct ToBeForgottenCardInfoListAck {
    1: optional list<Common.BasicCardInfo> cardInfos
}

struct TutorialCorrectAnswerRateReq {}

struct TutorialCorrectAnswerRateAck {
    1: optional double correctAnswerRate // percent
}

struct WrongCardInfoListReq {
    1: optional Common.ContentsType contentsType
}

struct WrongCardInfoListAck {
    1: optional list<Common.BasicCardInfo> cardInfos
}

struct CardMemoItem {
    1: optional binary memoGUID
    3: optional string memo
    4: optional i32 elapseWriteTime // minutes ago
}

struct CardMemoListReq {
    1: optional i32 page
    2: optional i32 cardIndex
    3: optional Common.ContentsType contentsType
}

struct CardMemoListAck_Bin {
    1: optional i32 count
    2: optional binary memoData // count packed records
}

struct CardMemoListAck {
    1: optional list<CardMemoItem> memoItems
}

struct CardMemoPostingNtf {
    1: optional i32 cardIndex
    2: optional Common.ContentsType contentsType
    3: optional string memo
}

struct CardMemoDeleteNtf {
    1: optional binary memoGUID
}

struct CardMemoModifyNtf {
    1: optional binary memoGUID
    2: optional string memo
}

service UserCard {
    CardDetailInfoAck CardDetailInfoReq(1: CardDetailInfoReq request)
    CardResetAck CardResetReq(1: CardResetReq request)
    CardMemoListAck_Bin CardMemoListReq(1: CardMemoListReq request)
    void CardMemoPostingNtf(1: CardMemoPostingNtf request)
    void CardMemoDeleteNtf(1: CardMemoDeleteNtf request)
    void CardMemoModifyNtf(1: CardMemoModifyNtf request)
    void ChangeBookmarkNtf(1: ChangeBookmarkNtf request)
    CoverImageUrlAck CoverImageUrlReq(1: CoverImageUrlReq request)
    void CardLikeUpdateNtf(1: CardLikeUpdateNtf request)
    BasicCardInfoAck BasicCardInfoReq(1: BasicCardInfoReq request)
    BasicCardInfoListAck BasicCardInfoListReq(1: BasicCardInfoListReq request)
    MyCardAnalyticsInfoAck MyCardAnalyticsInfoReq(1: MyCardAnalyticsInfoReq request)
    ForgottenCardInfoListAck ForgottenCardInfoListReq(1: ForgottenCardInfoListReq request)
    ToBeForgottenCardInfoListAck ToBeForgottenCardInfoListReq(1: ToBeForgottenCardInfoListReq request)
    TutorialCorrectAnswerRateAck TutorialCorrectAnswerRateReq(1: TutorialCorrectAnswerRateReq request)
    WrongCardInfoListAck WrongCardInfoListReq(1: WrongCardInfoListReq request)
}
