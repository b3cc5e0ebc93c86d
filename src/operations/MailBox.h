#pragma once

#include "net/Answer.h"
#include "protocol/Forward.h"

/// The learner's mail.
namespace Packet::MailBox {

namespace Msg = ThPacket::MailBox;

void MailListReq(const Answer<Msg::MailListAck>& callback);
void MailItemGetReq(const QByteArray& mailGUID, const Answer<Msg::MailItemGetAck>& callback);
void MailChallengeInvitationAcceptReq(const QByteArray& mailGuid,
                                      const Answer<Msg::MailChallengeInvitationAcceptAck>& callback);

} // namespace Packet::MailBox
