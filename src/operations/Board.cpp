#include "operations/Board.h"

#include "core/AppConfig.h"
#include "model/MyAccount.h"
#include "operations/Handling.h"
#include "operations/Ports.h"
#include "protocol/Board.h"

namespace Packet::Board {

using namespace PacketSender;

namespace {

void readGuestBook(const Msg::GuestBookAck_Bin& packed, Msg::GuestBookAck& ack) {
    ack.items = ProtocolUtil::GetList(packed.messageData, packed.count, &ProtocolUtil::GetGuestBookItem);
    markListed(*ack.items, &Msg::GuestBookItem::guessBookGUID, packed.gmList, &Msg::GuestBookItem::isGM);
    markListed(*ack.items, &Msg::GuestBookItem::guessBookGUID, packed.reportedList, &Msg::GuestBookItem::reported);
}

void readNews(const Msg::PushMessageListAck_Bin& packed, Msg::PushMessageListAck& ack) {
    ack.messageItems = ProtocolUtil::GetList(packed.messageData, packed.count, &ProtocolUtil::GetPushMessageItem);
}

void readNewsComments(const Msg::PushMessageCommentListAck_Bin& packed, Msg::PushMessageCommentListAck& ack) {
    ack.commentItems =
        ProtocolUtil::GetList(packed.commentData, packed.count, &ProtocolUtil::GetPushMessageCommentItem);
}

void readComments(const Msg::BoardCommentListAck_Bin& packed, Msg::BoardCommentListAck& ack) {
    ack.commentItems = ProtocolUtil::GetList(packed.commentData, packed.count, &ProtocolUtil::GetBoardCommentItem);
    markListed(*ack.commentItems, &Msg::BoardCommentItemInPacket::commentGUID, packed.gmList,
               &Msg::BoardCommentItemInPacket::isGM);
    markListed(*ack.commentItems, &Msg::BoardCommentItemInPacket::commentGUID, packed.premiumAnswerList,
               &Msg::BoardCommentItemInPacket::isPremiumAnswer);
    markListed(*ack.commentItems, &Msg::BoardCommentItemInPacket::commentGUID, packed.reportedList,
               &Msg::BoardCommentItemInPacket::reported);
}

template <class Packed, class Ack>
void readPosts(const Packed& packed, Ack& ack) {
    using Post = Msg::BoardItemInPacket;
    const auto posts = ProtocolUtil::GetList(packed.messageData, packed.count, &ProtocolUtil::GetBoardItem);
    for (qsizetype i = 0; i < posts.size(); ++i) {
        if (const auto key = static_cast<quint8>(i); packed.sentenceMap->contains(key))
            posts[i]->sentence = packed.sentenceMap->value(key);
    }
    markListed(posts, &Post::boardGUID, packed.gmList, &Post::isGM);
    markListed(posts, &Post::boardGUID, packed.premiumAnswerList, &Post::hasPremiumAnswer);
    ack.messageItems = posts;
}

} // namespace

void FriendNewsReq(int page, bool unread, const Answer<Msg::FriendNewsAck>& callback) {
    SendAsync(Msg::FriendNewsReq{.page = page, .unread = unread}, callback);
}

void FriendNewsDeleteNtf(const Callback<>& taken) {
    SetSpinner(false);
    SendAsync(Msg::FriendNewsDeleteNtf{}, taken);
}

void GuestBookListReq(const QByteArray& userGUID, int page, const Answer<Msg::GuestBookAck>& callback) {
    SendAsync(Msg::GuestBookListReq{.userGUID = userGUID, .page = page}, unpacked(readGuestBook, callback));
}

void GuestMessageNtf(const QByteArray& friendGUID, const QString& message, const Callback<>& callback) {
    Send_1Frame(Msg::GuestMessageNtf{.userGUID = friendGUID, .message = trimmedEnd(message)}, callback);
}

void GuestMessageDeleteNtf(const QByteArray& guessBookGUID, const Callback<>& callback) {
    SetSpinner(false);
    Send(Msg::GuestMessageDeleteNtf{.guessBookGUID = guessBookGUID}, callback);
}

// An edit waits for the server to keep it, as do those below: one sent again later would put the older text back over
// the edit made after it.
void GuestMessageModifyNtf(const QByteArray& guessBookGUID, const QString& message) {
    Send(Msg::GuestMessageModifyNtf{.guessBookGUID = guessBookGUID, .message = trimmedEnd(message)});
}

void GuestBookCommentListReq(const QByteArray& guestBookGUID, int page,
                             const Answer<Msg::GuestBookCommentListAck>& callback) {
    SetSpinner(false);
    SendAsync(Msg::GuestBookCommentListReq{.guestBookGUID = guestBookGUID, .page = page}, callback);
}

void GuestBookCommentNtf(const QByteArray& guestBookGUID, const QString& comment, const Callback<>& callback) {
    SetSpinner(false);
    Send(Msg::GuestBookCommentNtf{.guestBookGUID = guestBookGUID, .comment = trimmedEnd(comment)}, callback);
}

void GuestBookCommentDeleteNtf(const QByteArray& commentGUID, const Callback<>& callback) {
    SetSpinner(false);
    Send(Msg::GuestBookCommentDeleteNtf{.commentGUID = commentGUID}, callback);
}

void GuestBookCommentModifyNtf(const QByteArray& commentGUID, const QString& comment) {
    Send(Msg::GuestBookCommentModifyNtf{.commentGUID = commentGUID, .comment = trimmedEnd(comment)});
}

void PushMessageListReq(int page, const Answer<Msg::PushMessageListAck>& callback) {
    SendAsync(Msg::PushMessageListReq{.page = page}, unpacked(readNews, callback));
}

void PushMessageLikeUpdateNtf(const QByteArray& pushMessageGUID, bool like) {
    SetSpinner(false);
    SendAsyncSetting(Msg::PushMessageLikeUpdateNtf{.pushMessageGUID = pushMessageGUID, .like = like}, pushMessageGUID);
}

void PushMessageCommentListReq(const QByteArray& pushMessageGUID, int page,
                               const Answer<Msg::PushMessageCommentListAck>& callback) {
    SendAsync(Msg::PushMessageCommentListReq{.pushMessageGUID = pushMessageGUID, .page = page},
              unpacked(readNewsComments, callback));
}

void PushMessageCommentNtf(const QByteArray& pushMessageGUID, const QString& comment, const Callback<>& callback) {
    SetSpinner(false);
    Send(Msg::PushMessageCommentNtf{.pushMessageGUID = pushMessageGUID, .comment = trimmedEnd(comment)}, callback);
}

void PushMessageCommentDeleteNtf(const QByteArray& commentGUID, const Callback<>& callback) {
    SetSpinner(false);
    Send(Msg::PushMessageCommentDeleteNtf{.commentGUID = commentGUID}, callback);
}

void PushMessageCommentModifyNtf(const QByteArray& commentGUID, const QString& comment) {
    Send(Msg::PushMessageCommentModifyNtf{.commentGUID = commentGUID, .comment = trimmedEnd(comment)});
}

void BoardListReq(int page, BoardType boardType, ContentsType contentsType, int cardIndex, bool isPremium,
                  const Answer<Msg::BoardListAck>& callback) {
    SendAsync(Msg::BoardListReq{.page = page,
                                .contentsType = contentsType,
                                .cardIndex = cardIndex,
                                .boardType = boardType,
                                .UILanguageType = AppConfig::Instance().UILanguageType,
                                .hasPremiumAnswer = isPremium},
              unpacked(&readPosts<Msg::BoardListAck_Bin, Msg::BoardListAck>, callback));
}

void BoardSearchReq(int page, BoardType boardType, const QString& searchText,
                    const Answer<Msg::BoardSearchAck>& callback) {
    Send_Bin(Msg::BoardSearchReq{.page = page,
                                 .boardType = boardType,
                                 .searchText = searchText,
                                 .UILanguageType = AppConfig::Instance().UILanguageType},
             &readPosts<Msg::BoardSearchAck_Bin, Msg::BoardSearchAck>, callback);
}

void BoardPostNtf(const QString& message, BoardType type, ContentsType contentsType, int cardIndex,
                  const Callback<>& callback) {
    auto& analytics = OutsideServices::get();
    analytics.setEventParameter("Board Type", enumName(type));
    analytics.setEventParameter("DaysFromCreationTime", MyAccount::DaysFromCreationTime());
    analytics.logUserAction("Post");
    SetSpinner(false);
    Send(
        Msg::BoardPostNtf{
            .message = trimmedEnd(message), .contentsType = contentsType, .cardIndex = cardIndex, .boardType = type},
        callback);
}

void BoardDeleteNtf(const QByteArray& studyBoardGUID, const Callback<>& callback) {
    SetSpinner(false);
    Send(Msg::BoardDeleteNtf{.boardGUID = studyBoardGUID}, callback);
}

void BoardModifyNtf(const QByteArray& studyBoardGUID, const QString& message) {
    Send(Msg::BoardModifyNtf{.boardGUID = studyBoardGUID, .message = trimmedEnd(message)});
}

void BoardCommentListReq(const QByteArray& intellectBoardGUID, int page,
                         const Answer<Msg::BoardCommentListAck>& callback) {
    SendAsync(Msg::BoardCommentListReq{.boardGUID = intellectBoardGUID, .page = page},
              unpacked(readComments, callback));
}

void BoardCommentNtf(const QByteArray& intellectBoardGUID, const QString& comment, const Callback<>& callback) {
    SetSpinner(false);
    Send(Msg::BoardCommentNtf{.boardGUID = intellectBoardGUID, .comment = trimmedEnd(comment)}, callback);
}

void BoardCommentDeleteNtf(const QByteArray& commentGUID, const Callback<>& callback) {
    SetSpinner(false);
    Send(Msg::BoardCommentDeleteNtf{.commentGUID = commentGUID}, callback);
}

void BoardCommentModifyNtf(const QByteArray& commentGUID, const QString& comment) {
    Send(Msg::BoardCommentModifyNtf{.commentGUID = commentGUID, .comment = trimmedEnd(comment)});
}

void BoardCommentLikeUpdateNtf(const QByteArray& commentGUID) {
    SetSpinner(false);
    SendAsync(Msg::BoardCommentLikeUpdateNtf{.commentGUID = commentGUID});
}

void BoardLikeUpdateNtf(const QByteArray& boardGUID) {
    SetSpinner(false);
    SendAsync(Msg::BoardLikeUpdateNtf{.boardGUID = boardGUID});
}

void BoardReportNtf(const QByteArray& boardGUID, const QString& type, const QString& reasonType,
                    const QString& reason) {
    SetSpinner(false);
    SendAsync(Msg::BoardReportNtf{.boardGUID = boardGUID, .message = reason, .type = type, .reasonType = reasonType});
}

void UCCExplanationSummaryReq(ContentsType contentsType, int cardIndex,
                              const Answer<Msg::UCCExplanationSummaryAck>& callback) {
    SetSpinner(false);
    SendAsync(Msg::UCCExplanationSummaryReq{.contentsType = contentsType, .cardIndex = cardIndex}, callback);
}

void MyPostListReq(int page, const Answer<Msg::MyPostListAck>& callback) {
    SendAsync(Msg::MyPostListReq{.page = page, .UILanguageType = AppConfig::Instance().UILanguageType}, callback);
}

void MyBoardCommentOriginListReq(int page, const Answer<Msg::MyBoardCommentOriginListAck>& callback) {
    SendAsync(Msg::MyBoardCommentOriginListReq{.page = page, .UILanguageType = AppConfig::Instance().UILanguageType},
              callback);
}

void PreCheckBoardPostReqeust(BoardType type, const Answer<Msg::PreCheckBoardPostAck>& callback) {
    Send_1Frame(Msg::PreCheckBoardPostReq{.boardType = type}, callback);
}

} // namespace Packet::Board
