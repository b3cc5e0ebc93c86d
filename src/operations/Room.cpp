/*
 * Sends the requests and notices about friend rooms, their reservations and the turns completed
 * for keys. Each function fills one message and hands it to a sender: most use SendAsync(), while
 * the paid wake-up uses Send(), for which the screen waits. Where the spinner is to stay away,
 * SetSpinner(false) comes before the send. No state is kept here, but the friend room list is also
 * written into the answer that the building operations hold.
 */
#include "operations/Room.h"

#include "model/MyAccount.h"
#include "operations/Building.h"
#include "operations/Handling.h"
#include "protocol/Room.h"
#include "protocol/StudyBuilding.h"

namespace Packet::Room {

using namespace PacketSender;

namespace {

// Reverses before it copies: rooms sent as A, B, C reach the building as C, B, A. While there is
// no building answer the pointer is null, and only the list's own answer is changed.
void takeFriendRooms(Msg::FriendRoomListAck& ack) {
    std::ranges::reverse(ack.friendRoomList.edit());
    if (const auto building = Building::buildingInfoAck())
        building->friendRoomList = ack.friendRoomList;
}

} // namespace

void CheckCreateRoomReq(const QByteArray& userGUID, ContentsType contentsType,
                        const Answer<Msg::CheckCreateRoomAck>& callback) {
    // The course is the current one at the moment of the call, not when the answer comes. After
    // this line the same value serves the whole request.
    if (contentsType == ContentsType::None)
        contentsType = MyAccount::CurrentContentsType();
    SendAsyncHolding(Msg::CheckCreateRoomReq{.userGUID = userGUID, .contentsType = contentsType}, callback);
}

void CreateRoomReq(const QByteArray& userGUID, const Answer<Msg::CreateRoomAck>& callback) {
    SendAsync(Msg::CreateRoomReq{.userGUID = userGUID}, callback);
}

// A notice takes no callback, so the caller does not learn from here whether the server acted on
// it.
void DeleteRoomNtf(const QByteArray& roomGUID) {
    SetSpinner(false);
    SendAsync(Msg::DeleteRoomNtf{.roomGUID = roomGUID});
}

void RoomExtensionReq(const Answer<Msg::RoomExtensionAck>& callback) {
    SendAsync(Msg::RoomExtensionReq{}, callback);
}

// Unlike CheckCreateRoomReq(), this sends the course as given: None is not replaced by the current
// one.
void RoomReserveReq(const QByteArray& userGUID, ContentsType contentsType,
                    const Answer<Msg::RoomReserveAck>& callback) {
    SetSpinner(false);
    SendAsync(Msg::RoomReserveReq{.userGUID = userGUID, .contentsType = contentsType}, callback);
}

void RoomReserveListReq(const Answer<Msg::RoomReserveListAck>& callback) {
    SetSpinner(false);
    // The answer arrives packed. The same readMembers turns it, and that of the request list
    // below, into the form that the callback takes.
    SendAsync(Msg::RoomReserveListReq{}, unpacked<Msg::RoomReserveListAck_Bin>(readMembers, callback));
}

void RoomReserveRequestListReq(const Answer<Msg::RoomReserveRequestListAck>& callback) {
    SetSpinner(false);
    SendAsync(Msg::RoomReserveRequestListReq{}, unpacked<Msg::RoomReserveRequestListAck_Bin>(readMembers, callback));
}

void RoomReserveRequestCancleNtf(const QByteArray& userGUID) {
    SetSpinner(false);
    SendAsync(Msg::RoomReserveRequestCancleNtf{.userGUID = userGUID});
}

void RoomReserveRefuseNtf(const QByteArray& userGUID) {
    SetSpinner(false);
    SendAsync(Msg::RoomReserveRefuseNtf{.userGUID = userGUID});
}

void ChangeAutoPushNtf(const QByteArray& roomGUID, bool autoPush) {
    SetSpinner(false);
    SendAsync(Msg::ChangeAutoPushNtf{.roomGUID = roomGUID, .autoPush = autoPush});
}

void FriendRoomDirectReturnReq(const QByteArray& roomGUID, const Answer<Msg::FriendRoomDirectReturnAck>& callback,
                               const Callback<>& tooFewKeys) {
    SendAsync(Msg::FriendRoomDirectReturnReq{.roomGUID = roomGUID}, callback, tooFewKeys);
}

void FriendRoomAllDirectReturnReq(bool isAllCourse, const QList<ContentsType>& type, const QList<QByteArray>& rooms,
                                  const Answer<Msg::FriendRoomDirectReturnAllAck>& callback,
                                  const Callback<>& tooFewKeys) {
    // The flag and the list of courses go out side by side and are not checked against each other;
    // an empty list is sent as empty.
    SendAsync(Msg::FriendRoomDirectReturnAllReq{.integratedCourse = isAllCourse,
                                                .contentsTypeList = type,
                                                .roomGUIDList = rooms},
              callback, tooFewKeys);
}

// It pays: the screen waits for its answer, so that a second tap meanwhile cannot wake nobody and say so.
void FriendRoomWakeUpRequest(bool isAllCourse, ContentsType type, const Answer<Msg::FriendRoomWakeupAck>& callback) {
    Send(Msg::FriendRoomWakeupReq{.integratedCourse = isAllCourse, .contentsType = type}, callback);
}

/// Asked in the background at home's start, when the learner may already be on the way into a lesson.
void FriendRoomCountRequest(const Answer<Msg::FriendRoomCountAck>& callback) {
    SetSpinner(false);
    SendAsync(Msg::FriendRoomCountReq{}, callback);
}

void FriendRoomListReq(const Answer<Msg::FriendRoomListAck>& callback) {
    SendAsync(Msg::FriendRoomListReq{}, handled(takeFriendRooms, callback));
}

} // namespace Packet::Room
