#pragma once

#include "core/Port.h"
#include "net/Answer.h"
#include "protocol/Forward.h"

/// What home is drawn from.
namespace Packet::Building {

namespace Msg = ThPacket::StudyBuilding;

/// Told as each request for home's start-up info goes out, so that what its answer may not have heard of yet can be
/// told apart.
class BuildingInfoAsked : public Port<BuildingInfoAsked> {
public:
    virtual void asked() {}
};

/// The friend rooms that can be entered come first.
void BuildingInfoReq(const Answer<Msg::BuildingInfoAck>& callback);
void BuildingRoomInfoReq(const QByteArray& roomGUID, const Answer<Msg::BuildingRoomInfoAck>& callback);

/// The last answer of BuildingInfoReq(), or null. Home shares this very record.
std::shared_ptr<Msg::BuildingInfoAck> buildingInfoAck();

/// Whether a friend room can be entered now: in every state but empty or waiting on the other learner.
bool IsEnableRoom(StudyState studyState);

} // namespace Packet::Building
