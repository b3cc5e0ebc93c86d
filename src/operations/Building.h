#pragma once

#include "net/Answer.h"
#include "protocol/Forward.h"

/// What home is drawn from.
namespace Packet::Building {

namespace Msg = ThPacket::StudyBuilding;

/// The friend rooms that can be entered come first.
void BuildingInfoReq(const Answer<Msg::BuildingInfoAck>& callback);
void BuildingRoomInfoReq(const QByteArray& roomGUID, const Answer<Msg::BuildingRoomInfoAck>& callback);

/// The last answer of BuildingInfoReq(), or null. Home shares this very record.
std::shared_ptr<Msg::BuildingInfoAck> buildingInfoAck();

/// Whether a friend room can be entered now: in every state but empty or waiting on the other learner.
bool IsEnableRoom(StudyState studyState);

} // namespace Packet::Building
