#pragma once

#include "net/Answer.h"
#include "protocol/Forward.h"

/// Friend rooms and their reservations.
namespace Packet::Room {

namespace Msg = ThPacket::Room;

/// The course None stands for the current one.
void CheckCreateRoomReq(const QByteArray& userGUID, ContentsType contentsType,
                        const Answer<Msg::CheckCreateRoomAck>& callback);
void CreateRoomReq(const QByteArray& userGUID, const Answer<Msg::CreateRoomAck>& callback);
void DeleteRoomNtf(const QByteArray& roomGUID);
void RoomExtensionReq(const Answer<Msg::RoomExtensionAck>& callback);
void RoomReserveReq(const QByteArray& userGUID, ContentsType contentsType, const Answer<Msg::RoomReserveAck>& callback);
void RoomReserveListReq(const Answer<Msg::RoomReserveListAck>& callback);
void RoomReserveRequestListReq(const Answer<Msg::RoomReserveRequestListAck>& callback);
void RoomReserveRequestCancleNtf(const QByteArray& userGUID);
void RoomReserveRefuseNtf(const QByteArray& userGUID);
void ChangeAutoPushNtf(const QByteArray& roomGUID, bool autoPush);
/// A turn completed for gold keys that the server finds too few of, as when they were spent on another device, runs
/// `tooFewKeys` in place of the box that closes the game.
void FriendRoomDirectReturnReq(const QByteArray& roomGUID, const Answer<Msg::FriendRoomDirectReturnAck>& callback,
                               const Callback<>& tooFewKeys = {});
/// `rooms` are those that the learner saw listed, of which the answer counts the ones gone meanwhile.
void FriendRoomAllDirectReturnReq(bool isAllCourse, const QList<ContentsType>& type, const QList<QByteArray>& rooms,
                                  const Answer<Msg::FriendRoomDirectReturnAllAck>& callback,
                                  const Callback<>& tooFewKeys = {});
void FriendRoomWakeUpRequest(bool isAllCourse, ContentsType type, const Answer<Msg::FriendRoomWakeupAck>& callback);
void FriendRoomCountRequest(const Answer<Msg::FriendRoomCountAck>& callback);
/// The list is reversed, and replaces the building's.
void FriendRoomListReq(const Answer<Msg::FriendRoomListAck>& callback);

} // namespace Packet::Room
