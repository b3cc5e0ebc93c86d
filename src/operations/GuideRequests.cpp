/*
 * Carries the guides' progress to and from the server through Packet::User, reducing the answer to
 * its map of completed guides.
 */
#include "operations/GuideRequests.h"

#include "operations/User.h"
#include "protocol/User.h"

void GuideRequests::requestStatusList(const Callback<const QMap<QString, bool>&>& onAnswer) {
    using Ack = ThPacket::User::GuideTutorialStatusListAck;
    // The map belongs to the ack, so onAnswer must copy what it keeps.
    Packet::User::GuideTutorialStatusListReq(
        Answer<Ack>::permanent([onAnswer](const std::shared_ptr<Ack>& ack) { onAnswer(*ack->completeInfos); }));
}

void GuideRequests::reportComplete(const QString& guide) {
    Packet::User::GuideTutorialCompleteNtf(guide);
}
