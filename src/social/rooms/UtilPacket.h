#pragma once

#include "core/Callback.h"
#include "protocol/Common.h"
#include "protocol/PacketResult.h"

namespace ThPacket::Room {
struct CheckCreateRoomAck;
struct CreateRoomAck;
} // namespace ThPacket::Room

/// The requests that open a friend room with another learner: every refusal becomes its box, and a friend with no free
/// room, or who does not take invitations, can be asked to keep one.
namespace UtilPacket {

/// The callback hears of every answer, success included, once its box has opened; a missing answer counts as refused.
void ProcessCheckCreateRoomAck(const QByteArray& userGUID, ContentsType contentsType,
                               const Callback<std::shared_ptr<ThPacket::Room::CheckCreateRoomAck>>& callback);
void ProcessCreateRoomAck(const QByteArray& userGUID, ContentsType contentsType,
                          const Callback<std::shared_ptr<ThPacket::Room::CreateRoomAck>>& callback);
void ExceptionCreateRoomResult(ThPacket::PacketResult::CreateRoom result, const QByteArray& userGUID,
                               ContentsType contentsType);
/// Asks the friend to keep a room in that course.
void OnYesDelegateRoomReserve(const QByteArray& userGUID, ContentsType contentsType);

} // namespace UtilPacket
