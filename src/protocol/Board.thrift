// Boards, guest books, announcements and news of friends. Pages count from 1.

include "Common.thrift"
include "PacketResult.thrift"

namespace cpp ThPacket.Board

struct BoardItemInPacket {
    1: optional binary boardGUID
    2: optional Common.MemberItem memberItem
    3: optional string message
    4: optional i32 commentCount
    5: optional i32 likeCount
    6: optional bool liked
    7: optional bool reported
    8: optional bool hide
    9: optional i32 elapseWriteTime // minutes ago
    10: optional string sentence
    11: optional bool isGM // written by an administrator
    12: optional bool hasPremiumAnswer
}

struct BoardCommentItemInPacket {
    1: optional binary commentGUID
    2: optional Common.MemberItem memberItem
    3: optional string message
    4: optional i32 likeCount
    5: optional bool liked
    6: optional i32 elapseWriteTime // minutes ago
    7: optional bool isGM // written by an administrator
    8: optional bool isPremiumAnswer
    9: optional bool reported
}

struct BoardListReq {
    1: optional i32 page
    2: optional Common.ContentsType contentsType
    3: optional i32 cardIndex
    4: optional Common.BoardType boardType
    5: optional Common.LanguageType UILanguageType
    6: optional bool hasPremiumAnswer
}

struct BoardListAck_Bin {
    1: optional i32 count
    2: optional binary messageData // count packed records
    3: optional map<i8, string> sentenceMap // by a post's position on this page
    4: optional list<binary> gmList // ids of the entries that administrators wrote
    5: optional list<binary> premiumAnswerList
}

struct BoardListAck {
    1: optional list<BoardItemInPacket> messageItems
}

struct BoardPostNtf {
    1: optional string message
    2: optional Common.ContentsType contentsType
    3: optional i32 cardIndex
    4: optional Common.BoardType boardType
}

struct BoardDeleteNtf {
    1: optional binary boardGUID
}

struct BoardLikeUpdateNtf {
    1: optional binary boardGUID
}

struct BoardCommentListReq {
    1: optional binary boardGUID
    2: optional i32 page
}

struct BoardCommentListAck_Bin {
    1: optional i32 count
    2: optional binary commentData // count packed records
    3: optional list<binary> gmList // ids of the entries that administrators wrote
    4: optional list<binary> premiumAnswerList
    5: optional list<binary> reportedList // ids of the entries that the viewer has reported
}

struct BoardCommentListAck {
    1: optional list<BoardCommentItemInPacket> commentItems
}

struct BoardCommentNtf {
    1: optional binary boardGUID
    2: optional string comment
}

struct BoardCommentDeleteNtf {
    1: optional binary commentGUID
}

struct BoardCommentLikeUpdateNtf {
    1: optional binary commentGUID
}

struct BoardModifyNtf {
    1: optional binary boardGUID
    2: optional string message
}

struct BoardCommentModifyNtf {
    1: optional binary commentGUID
    2: optional string comment
}

struct UCCExplanationSummaryReq {
    2: optional Common.ContentsType contentsType
    3: optional i32 cardIndex
}

struct UCCExplanationSummaryAck {
    1: optional BoardItemInPacket messageItem
    2: optional i32 moreExplanationCount
}

struct MyPostListReq {
    1: optional i32 page
    2: optional Common.LanguageType UILanguageType
}

struct MyPostListAck {
    1: optional list<BoardItemInPacket> messageItems
}

struct BoardReportNtf {
    1: optional binary boardGUID
    2: optional string message
    3: optional string type
    4: optional string reasonType
}

struct MyBoardCommentOriginListReq {
    1: optional i32 page
    2: optional Common.LanguageType UILanguageType
}

struct MyBoardCommentOriginListAck {
    1: optional list<BoardItemInPacket> messageItems
}

struct BoardSearchReq {
    1: optional i32 page
    2: optional Common.BoardType boardType
    3: optional string searchText
    4: optional Common.LanguageType UILanguageType
}

struct BoardSearchAck_Bin {
    1: optional i32 count
    2: optional binary messageData // count packed records
    3: optional map<i8, string> sentenceMap // by a post's position on this page
    4: optional list<binary> gmList // ids of the entries that administrators wrote
    5: optional list<binary> premiumAnswerList
}

struct BoardSearchAck {
    1: optional list<BoardItemInPacket> messageItems
}

struct PreCheckBoardPostReq {
    1: optional Common.BoardType boardType
}

struct PreCheckBoardPostAck {
    1: optional PacketResult.PreCheckBoardPost result
    2: optional i32 value // hours of restriction
}

struct GuestBookItem {
    1: optional binary guessBookGUID
    2: optional Common.MemberItem memberItem
    3: optional string message
    4: optional i32 elapseWriteTime // minutes ago
    5: optional i32 commentCount
    6: optional bool reported
    7: optional bool isGM // written by an administrator
}

struct GuestBookCommentItem {
    1: optional binary commentGUID
    2: optional Common.MemberItem memberItem
    3: optional string message
    4: optional i32 elapseWriteTime // minutes ago
    5: optional bool reported
    6: optional bool isGM // written by an administrator
}

struct PushMessageItem {
    1: optional binary messageGUID
    2: optional Common.MemberItem memberItem
    3: optional string message
    4: optional i32 likeCount
    5: optional i32 commentCount
    6: optional bool liked
    7: optional i32 elapseWriteTime // minutes ago
}

struct PushMessageCommentItem {
    1: optional binary commentGUID
    2: optional Common.MemberItem memberItem
    3: optional string message
    4: optional i32 elapseWriteTime // minutes ago
}

struct FriendNewsItem {
    1: optional Common.MemberItem memberItem
    2: optional string message
    3: optional i32 elapseWriteTime // minutes ago
    4: optional Common.ContentsType contentsType
    5: optional string strIndex // key of the text to show when message is empty
    6: optional list<string> argList // the arguments of that text
    7: optional i64 newsId // the news's own id, which a list uses to show each news once
}

struct GuestBookListReq {
    1: optional binary userGUID
    2: optional i32 page
}

struct GuestBookAck_Bin {
    1: optional i32 count
    2: optional binary messageData // count packed records
    3: optional list<binary> gmList // ids of the entries that administrators wrote
    4: optional list<binary> reportedList // ids of the entries that the viewer has reported
}

struct GuestBookAck {
    1: optional list<GuestBookItem> items
}

struct GuestMessageNtf {
    1: optional binary userGUID
    2: optional string message
}

struct GuestMessageDeleteNtf {
    1: optional binary guessBookGUID
}

struct PushMessageListReq {
    1: optional i32 page
}

struct PushMessageListAck_Bin {
    1: optional i32 count
    2: optional binary messageData // count packed records
}

struct PushMessageListAck {
    1: optional list<PushMessageItem> messageItems
}

struct PushMessageLikeUpdateNtf {
    1: optional binary pushMessageGUID
    2: optional bool like
}

struct PushMessageCommentListReq {
    1: optional binary pushMessageGUID
    2: optional i32 page
}

struct PushMessageCommentListAck_Bin {
    1: optional i32 count
    2: optional binary commentData // count packed records
}

struct PushMessageCommentListAck {
    1: optional list<PushMessageCommentItem> commentItems
}

struct PushMessageCommentNtf {
    1: optional binary pushMessageGUID
    2: optional string comment
}

struct PushMessageCommentDeleteNtf {
    1: optional binary commentGUID
}

struct GuestBookCommentListReq {
    1: optional binary guestBookGUID
    2: optional i32 page
}

struct GuestBookCommentListAck {
    1: optional list<GuestBookCommentItem> commentItems
}

struct GuestBookCommentNtf {
    1: optional binary guestBookGUID
    2: optional string comment
}

struct GuestBookCommentDeleteNtf {
    1: optional binary commentGUID
}

struct GuestMessageModifyNtf {
    1: optional binary guessBookGUID
    2: optional string message
}

struct GuestBookCommentModifyNtf {
    1: optional binary commentGUID
    2: optional string comment
}

struct PushMessageCommentModifyNtf {
    1: optional binary commentGUID
    2: optional string comment
}

struct FriendNewsReq {
    1: optional i32 page
    2: optional bool unread
}

struct FriendNewsAck {
    1: optional list<FriendNewsItem> newsList
}

struct FriendNewsDeleteNtf {}

service Board {
    GuestBookAck_Bin GuestBookListReq(1: GuestBookListReq request)
    void GuestMessageNtf(1: GuestMessageNtf request)
    void GuestMessageDeleteNtf(1: GuestMessageDeleteNtf request)
    PushMessageListAck_Bin PushMessageListReq(1: PushMessageListReq request)
    void PushMessageLikeUpdateNtf(1: PushMessageLikeUpdateNtf request)
    PushMessageCommentListAck_Bin PushMessageCommentListReq(1: PushMessageCommentListReq request)
    void PushMessageCommentNtf(1: PushMessageCommentNtf request)
    void PushMessageCommentDeleteNtf(1: PushMessageCommentDeleteNtf request)
    BoardListAck_Bin BoardListReq(1: BoardListReq request)
    void BoardPostNtf(1: BoardPostNtf request)
    void BoardDeleteNtf(1: BoardDeleteNtf request)
    void BoardLikeUpdateNtf(1: BoardLikeUpdateNtf request)
    BoardCommentListAck_Bin BoardCommentListReq(1: BoardCommentListReq request)
    void BoardCommentNtf(1: BoardCommentNtf request)
    void BoardCommentDeleteNtf(1: BoardCommentDeleteNtf request)
    void BoardCommentLikeUpdateNtf(1: BoardCommentLikeUpdateNtf request)
    GuestBookCommentListAck GuestBookCommentListReq(1: GuestBookCommentListReq request)
    void GuestBookCommentNtf(1: GuestBookCommentNtf request)
    void GuestBookCommentDeleteNtf(1: GuestBookCommentDeleteNtf request)
    void BoardModifyNtf(1: BoardModifyNtf request)
    void BoardCommentModifyNtf(1: BoardCommentModifyNtf request)
    void GuestMessageModifyNtf(1: GuestMessageModifyNtf request)
    void GuestBookCommentModifyNtf(1: GuestBookCommentModifyNtf request)
    void PushMessageCommentModifyNtf(1: PushMessageCommentModifyNtf request)
    UCCExplanationSummaryAck UCCExplanationSummaryReq(1: UCCExplanationSummaryReq request)
    MyPostListAck MyPostListReq(1: MyPostListReq request)
    FriendNewsAck FriendNewsReq_V2(1: FriendNewsReq request)
    void BoardReportNtf(1: BoardReportNtf request)
    MyBoardCommentOriginListAck MyBoardCommentOriginListReq(1: MyBoardCommentOriginListReq request)
    BoardSearchAck_Bin BoardSearchReq(1: BoardSearchReq request)
    PreCheckBoardPostAck PreCheckBoardPostReq(1: PreCheckBoardPostReq request)
    void FriendNewsDeleteNtf(1: FriendNewsDeleteNtf request)
}
