#pragma once

#include "net/Answer.h"
#include "protocol/Forward.h"

/// Asking a friend about a card.
namespace Packet::Asking {

namespace Msg = ThPacket::Asking;

void AskingReq(int cardIndex, const QByteArray& roomGUID, const Answer<Msg::AskingAck>& callback);

} // namespace Packet::Asking
