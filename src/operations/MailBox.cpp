#include "operations/MailBox.h"

#include "net/PacketSender.h"
#include "protocol/MailBox.h"

namespace Packet::MailBox {

using namespace PacketSender;

void MailListReq(const Answer<Msg::MailListAck>& callback) {
    SendAsync(Msg::MailListReq{}, callback);
}

void MailItemGetReq(const QByteArray& mailGUID, const Answer<Msg::MailItemGetAck>& callback) {
    SetSpinner(false);
    Send(Msg::MailItemGetReq{.mailGUID = mailGUID}, callback);
}

void MailChallengeInvitationAcceptReq(const QByteArray& mailGuid,
                                      const Answer<Msg::MailChallengeInvitationAcceptAck>& callback) {
    Send(Msg::MailChallengeInvitationAcceptReq{.mailGUID = mailGuid}, callback);
}

} // namespace Packet::MailBox
