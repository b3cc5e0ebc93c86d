#pragma once

#include "net/Answer.h"
#include "protocol/Forward.h"

#include <QDateTime>

namespace Chatting {

enum class Type { TIME = 0, MESSAGE = 1, WARNING = 2 };

/// A row of a conversation. One of type TIME marks a day and has only its date.
struct Item {
    bool isMy = false;
    Type type = Type::MESSAGE;
    QDateTime date; ///< In the device's zone.
    int cardIndex = 0;
    QString message;
};

} // namespace Chatting

/// Friends, invitations and chat.
namespace Packet::StudyMember {

namespace Msg = ThPacket::StudyMember;

void FriendRequestReq(const QByteArray& userGUID, const Answer<Msg::FriendRequestAck>& callback);
void FriendRequestCancleNtf(const QByteArray& userGUID);
void FriendRequestListReq(const Answer<Msg::FriendRequestListAck>& callback);
void FriendAcceptListReq(const Answer<Msg::FriendAcceptListAck>& callback);
void FriendAcceptReq(bool accept, const QByteArray& userGUID, const Answer<Msg::FriendAcceptAck>& callback);
/// `finished` runs once nothing more can come of the deletion: taken, refused, or given up.
void FriendDeleteNtf(const QByteArray& userGUID, const Callback<>& finished = {});
void FriendBlockNtf(const QByteArray& userGUID, bool cancelBlock);
void RecommendedMemberReq(const Answer<Msg::RecommendedMemberAck>& callback);
void SearchMemberReq(const QString& target, const Answer<Msg::SearchMemberAck>& callback);
void MyFriendReq(int page, SortType sortType, const Answer<Msg::MyFriendAck>& callback);
/// Whether that learner is the learner's friend now, going through the pages of the friend list until it is found.
void IsMyFriend(const QByteArray& userGUID, const Callback<bool>& found);
void StudyMemberReq(const QByteArray& userGUID, int page, const Answer<Msg::StudyMemberAck>& callback);
void TodayRecommendedMemberReq(const Answer<Msg::TodayRecommendedMemberAck_Bin>& callback);
void ChattingRoomListReq(const Answer<Msg::ChattingRoomListAck>& callback);
/// `refused` runs, and nothing is stored, when one of the two has blocked the other.
void ChattingMessageNtf(const QByteArray& friendGUID, const QString& message, bool friendRoomSimpleChat,
                        const Callback<>& callback = {}, const Callback<>& refused = {});
void ChattingMessageDeleteAllNtf(const QByteArray& friendGUID);
/// Newest first, each day's lines followed by that day's marker.
void ChattingMessageListReq(const QByteArray& friendGUID, int page, const Callback<QList<Chatting::Item>>& callback);
void ExistChattingNewMessageReq(const QByteArray& guid, const Answer<Msg::ExistChattingNewMessageAck>& callback);
void FriendInviteInfoReqequst(const Answer<Msg::FriendInviteInfoAck>& callback);
void FriendBlockListReq(const Answer<Msg::FriendBlockListAck>& callback);
void FriendInviteUsedDeviceIDRequest(const Answer<Msg::FriendInviteUsedDeviceIDAck>& callback);
void StudyFriendManageInfoReq(const Answer<Msg::StudyFriendManageInfoAck>& callback);
void StudyFriendInviteInfoRequest(const Answer<Msg::StudyFriendInviteInfoAck>& callback);
void FriendInviteCodeReq(const Answer<Msg::FriendInviteCodeAck>& callback);
void FriendInviteCodeInputReq(const QString& code, bool applyedDeeplink,
                              const Answer<Msg::FriendInviteCodeInputAck>& callback);

} // namespace Packet::StudyMember
