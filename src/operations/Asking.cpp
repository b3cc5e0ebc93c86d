#include "operations/Asking.h"

#include "net/PacketSender.h"
#include "protocol/Asking.h"

namespace Packet::Asking {

using namespace PacketSender;

void AskingReq(int cardIndex, const QByteArray& roomGUID, const Answer<Msg::AskingAck>& callback) {
    Send(Msg::AskingReq{.roomGUID = roomGUID, .cardIndex = cardIndex}, callback);
}

} // namespace Packet::Asking
