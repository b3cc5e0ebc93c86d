#include "operations/StudyMember.h"

#include <algorithm>

#include "core/BinaryDateTime.h"
#include "core/WallClock.h"
#include "model/iOSKeyChain.h"
#include "operations/Handling.h"
#include "protocol/StudyMember.h"

namespace Packet::StudyMember {

using namespace PacketSender;

namespace {

void readFriends(const Msg::StudyMemberAck_Bin& packed, Msg::StudyMemberAck& ack) {
    ack.friendCount = packed.friendCount;
    readMembers(packed, ack);
}

void readChatRooms(const Msg::ChattingRoomListAck_Bin& packed, Msg::ChattingRoomListAck& ack) {
    ack.infoList = ProtocolUtil::GetList(packed.data, packed.count, &ProtocolUtil::GetChattingRoomInfo);
}

bool startsAnotherDay(QDate day, QDate previous) {
    return day.year() < previous.year() || day.dayOfYear() < previous.dayOfYear();
}

QList<Chatting::Item> readChat(const Msg::ChattingMessageListAck& ack) {
    QList<Chatting::Item> items;
    const auto markDay = [&items] { items.append({.type = Chatting::Type::TIME, .date = items.last().date}); };
    for (const auto& line : ProtocolUtil::GetList(ack.messageData, ack.count, &ProtocolUtil::GetChatLine)) {
        const QDateTime date = WallClock::toLocal(BinaryDateTime::fromBinary(line.date));
        if (!date.isValid())
            throw ThPacket::ProtocolError("a chat line's date is out of range");
        if (!items.isEmpty() && startsAnotherDay(date.date(), items.last().date.date()))
            markDay();
        items.append({.isMy = line.isMy, .date = date, .cardIndex = line.cardIndex, .message = line.message});
    }
    if (!items.isEmpty())
        markDay();
    return items;
}

} // namespace

void FriendRequestReq(const QByteArray& userGUID, const Answer<Msg::FriendRequestAck>& callback) {
    SetSpinner(false);
    SendAsync(Msg::FriendRequestReq{.userGUID = userGUID}, callback);
}

void FriendRequestCancleNtf(const QByteArray& userGUID) {
    SetSpinner(false);
    SendAsync(Msg::FriendRequestCancleNtf{.userGUID = userGUID});
}

void FriendRequestListReq(const Answer<Msg::FriendRequestListAck>& callback) {
    SendAsync(Msg::FriendRequestListReq{}, unpacked<Msg::FriendRequestListAck_Bin>(readMembers, callback));
}

void FriendAcceptListReq(const Answer<Msg::FriendAcceptListAck>& callback) {
    SendAsync(Msg::FriendAcceptListReq{}, unpacked<Msg::FriendAcceptListAck_Bin>(readMembers, callback));
}

void FriendAcceptReq(bool accept, const QByteArray& userGUID, const Answer<Msg::FriendAcceptAck>& callback) {
    SetSpinner(false);
    SendAsync(Msg::FriendAcceptReq{.accept = accept, .userGUID = userGUID}, callback);
}

void FriendDeleteNtf(const QByteArray& userGUID, const Callback<>& finished) {
    SetSpinner(false);
    SendAsyncTracked(Msg::FriendDeleteNtf{.userGUID = userGUID}, finished);
}

void FriendBlockNtf(const QByteArray& userGUID, bool cancelBlock) {
    SetSpinner(false);
    SendAsyncSetting(Msg::FriendBlockNtf{.userGUID = userGUID, .cancelBlock = cancelBlock}, userGUID);
}

void RecommendedMemberReq(const Answer<Msg::RecommendedMemberAck>& callback) {
    SendAsync(Msg::RecommendedMemberReq{}, unpacked<Msg::RecommendedMemberAck_Bin>(readMembers, callback));
}

void SearchMemberReq(const QString& target, const Answer<Msg::SearchMemberAck>& callback) {
    SendAsync(Msg::SearchMemberReq{.target = target}, callback);
}

void MyFriendReq(int page, SortType sortType, const Answer<Msg::MyFriendAck>& callback) {
    SendAsync(Msg::MyFriendReq{.page = page, .sortType = sortType}, callback);
}

namespace {

void findFriend(const QByteArray& userGUID, int page, int seen, const Callback<bool>& found) {
    // The answer keeps to the caller's callback, which may be a permanent one: it runs as long as that would.
    MyFriendReq(page, SortType::Descending,
                Answer<Msg::MyFriendAck>::permanent([=](const std::shared_ptr<Msg::MyFriendAck>& ack) {
                    if (!found)
                        return;
                    if (std::ranges::any_of(*ack->friendItems, [&](const Msg::MyFriendItemPtr& item) {
                            return item->memberItem->userGUID == userGUID;
                        })) {
                        found(true);
                        return;
                    }
                    const int total = seen + int(ack->friendItems->size());
                    if (ack->friendItems->isEmpty() || total >= ack->friendCount)
                        found(false);
                    else
                        findFriend(userGUID, page + 1, total, found);
                }));
}

} // namespace

void IsMyFriend(const QByteArray& userGUID, const Callback<bool>& found) {
    findFriend(userGUID, 1, 0, found);
}

void StudyMemberReq(const QByteArray& userGUID, int page, const Answer<Msg::StudyMemberAck>& callback) {
    SendAsync(Msg::StudyMemberReq{.userGUID = userGUID, .page = page}, unpacked(readFriends, callback));
}

void TodayRecommendedMemberReq(const Answer<Msg::TodayRecommendedMemberAck_Bin>& callback) {
    SetSpinner(false);
    SendAsync(Msg::TodayRecommendedMemberReq{}, callback);
}

void ChattingRoomListReq(const Answer<Msg::ChattingRoomListAck>& callback) {
    SetSpinner(false);
    SendAsync(Msg::ChattingRoomListReq{}, unpacked(readChatRooms, callback));
}

void ChattingMessageNtf(const QByteArray& friendGUID, const QString& message, bool friendRoomSimpleChat,
                        const Callback<>& callback, const Callback<>& refused) {
    SetSpinner(false);
    Send(Msg::ChattingMessageNtf{.friendGUID = friendGUID,
                                 .message = trimmedEnd(message),
                                 .friendRoomSimpleChat = friendRoomSimpleChat},
         callback, refused);
}

void ChattingMessageDeleteAllNtf(const QByteArray& friendGUID) {
    // The body is that of a chat message; only the address differs.
    Exchange exchange =
        PacketSender::detail::exchangeOf(Msg::ChattingMessageNtf{.friendGUID = friendGUID}, Callback<>());
    exchange.op = Operator::ChattingMessageDeleteAllNtf;
    SetSpinner(false);
    PacketSender::detail::sendAsync(exchange);
}

void ChattingMessageListReq(const QByteArray& friendGUID, int page, const Callback<QList<Chatting::Item>>& callback) {
    SetSpinner(true);
    SendAsync(
        Msg::ChattingMessageListReq{.friendGUID = friendGUID, .page = page},
        Answer<Msg::ChattingMessageListAck>::permanent([callback](const auto& ack) { callback(readChat(*ack)); }));
}

void ExistChattingNewMessageReq(const QByteArray& guid, const Answer<Msg::ExistChattingNewMessageAck>& callback) {
    SetSpinner(false);
    SendAsync(Msg::ExistChattingNewMessageReq{.friendGUID = guid}, callback);
}

void FriendInviteInfoReqequst(const Answer<Msg::FriendInviteInfoAck>& callback) {
    SendAsync(Msg::FriendInviteInfoReq{}, callback);
}

void FriendBlockListReq(const Answer<Msg::FriendBlockListAck>& callback) {
    SendAsync(Msg::FriendBlockListReq{}, callback);
}

void FriendInviteUsedDeviceIDRequest(const Answer<Msg::FriendInviteUsedDeviceIDAck>& callback) {
    Send(Msg::FriendInviteUsedDeviceIDReq{.deviceID = iOSKeyChain::GetUUID()}, callback);
}

void StudyFriendManageInfoReq(const Answer<Msg::StudyFriendManageInfoAck>& callback) {
    SetSpinner(false);
    SendAsync(Msg::StudyFriendManageInfoReq{}, callback);
}

void StudyFriendInviteInfoRequest(const Answer<Msg::StudyFriendInviteInfoAck>& callback) {
    SendAsync(Msg::StudyFriendInviteInfoReq{}, callback);
}

void FriendInviteCodeReq(const Answer<Msg::FriendInviteCodeAck>& callback) {
    SetSpinner(false);
    SendAsync(Msg::FriendInviteCodeReq{}, callback);
}

void FriendInviteCodeInputReq(const QString& code, bool applyedDeeplink,
                              const Answer<Msg::FriendInviteCodeInputAck>& callback) {
    SetSpinner(false);
    SendAsync(Msg::FriendInviteCodeInputReq{.code = code, .applyedDeeplink = applyedDeeplink}, callback);
}

} // namespace Packet::StudyMember
