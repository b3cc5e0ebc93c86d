#pragma once

#include "net/Answer.h"
#include "protocol/Forward.h"

/// The study board, guest books and news.
namespace Packet::Board {

namespace Msg = ThPacket::Board;

void FriendNewsReq(int page, bool unread, const Answer<Msg::FriendNewsAck>& callback);
/// `taken` runs once the server has deleted the news.
void FriendNewsDeleteNtf(const Callback<>& taken = {});
void GuestBookListReq(const QByteArray& userGUID, int page, const Answer<Msg::GuestBookAck>& callback);
void GuestMessageNtf(const QByteArray& friendGUID, const QString& message, const Callback<>& callback = {});
void GuestMessageDeleteNtf(const QByteArray& guessBookGUID, const Callback<>& callback = {});
void GuestMessageModifyNtf(const QByteArray& guessBookGUID, const QString& message);
void GuestBookCommentListReq(const QByteArray& guestBookGUID, int page,
                             const Answer<Msg::GuestBookCommentListAck>& callback);
void GuestBookCommentNtf(const QByteArray& guestBookGUID, const QString& comment, const Callback<>& callback = {});
void GuestBookCommentDeleteNtf(const QByteArray& commentGUID, const Callback<>& callback = {});
void GuestBookCommentModifyNtf(const QByteArray& commentGUID, const QString& comment);
void PushMessageListReq(int page, const Answer<Msg::PushMessageListAck>& callback);
void PushMessageLikeUpdateNtf(const QByteArray& pushMessageGUID, bool like);
void PushMessageCommentListReq(const QByteArray& pushMessageGUID, int page,
                               const Answer<Msg::PushMessageCommentListAck>& callback);
void PushMessageCommentNtf(const QByteArray& pushMessageGUID, const QString& comment, const Callback<>& callback = {});
void PushMessageCommentDeleteNtf(const QByteArray& commentGUID, const Callback<>& callback = {});
void PushMessageCommentModifyNtf(const QByteArray& commentGUID, const QString& comment);
void BoardListReq(int page, BoardType boardType, ContentsType contentsType, int cardIndex, bool isPremium,
                  const Answer<Msg::BoardListAck>& callback);
void BoardSearchReq(int page, BoardType boardType, const QString& searchText,
                    const Answer<Msg::BoardSearchAck>& callback);
void BoardPostNtf(const QString& message, BoardType type, ContentsType contentsType, int cardIndex,
                  const Callback<>& callback = {});
void BoardDeleteNtf(const QByteArray& studyBoardGUID, const Callback<>& callback = {});
void BoardModifyNtf(const QByteArray& studyBoardGUID, const QString& message);
void BoardCommentListReq(const QByteArray& intellectBoardGUID, int page,
                         const Answer<Msg::BoardCommentListAck>& callback);
void BoardCommentNtf(const QByteArray& intellectBoardGUID, const QString& comment, const Callback<>& callback = {});
void BoardCommentDeleteNtf(const QByteArray& commentGUID, const Callback<>& callback = {});
void BoardCommentModifyNtf(const QByteArray& commentGUID, const QString& comment);
void BoardCommentLikeUpdateNtf(const QByteArray& commentGUID);
void BoardLikeUpdateNtf(const QByteArray& boardGUID);
void BoardReportNtf(const QByteArray& boardGUID, const QString& type, const QString& reasonType, const QString& reason);
void UCCExplanationSummaryReq(ContentsType contentsType, int cardIndex,
                              const Answer<Msg::UCCExplanationSummaryAck>& callback);
void MyPostListReq(int page, const Answer<Msg::MyPostListAck>& callback);
void MyBoardCommentOriginListReq(int page, const Answer<Msg::MyBoardCommentOriginListAck>& callback);
void PreCheckBoardPostReqeust(BoardType type, const Answer<Msg::PreCheckBoardPostAck>& callback);

} // namespace Packet::Board
