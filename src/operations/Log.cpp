/*
 * Reports events and counts to the server without waiting for an answer. The notices turn the
 * spinner off and go out asynchronously, so that logging never holds up the learner. ClientLog()
 * is the exception: it hands its message to clientLog() in net/ClientLog.h.
 */
#include "operations/Log.h"

#include "model/iOSKeyChain.h"
#include "net/ClientLog.h"
#include "net/PacketSender.h"
#include "protocol/Log.h"

namespace Packet::Log {

using namespace PacketSender;

void CountLogNtf(const QString& type, int count) {
    SetSpinner(false);
    SendAsync(Msg::CountLogNtf{.type = type, .count = count});
}

void ShadowingLogNtf(ContentsType contentsType, int cardIndex) {
    SetSpinner(false);
    SendAsync(Msg::ShadowingLogNtf{.cardIndex = cardIndex, .contentsType = contentsType});
}

void ConversionDataNtf(const QString& conversionData, const QString& afid) {
    SetSpinner(false);
    SendAsync(Msg::ConversionDataNtf{
        .conversionData = conversionData, .deviceID = iOSKeyChain::GetUUID(), .appsFlyerID = afid});
}

// The last two arguments trade places on the way: clientLog() takes the type before the stack
// trace.
void ClientLog(const QString& message, const QString& stackTrace, Msg::ClientLogType logType) {
    clientLog(message, logType, stackTrace);
}

// Login calls this after account data arrives, and only with an ID that isn't empty.
void AdvertiserIDNtf(const QString& advertiserID) {
    SetSpinner(false);
    SendAsync(Msg::AdvertiserIDNtf{.advertiser_id = advertiserID});
}

void ClientEventLog(const QString& eventName, const QMap<QString, QString>& parameter) {
    SetSpinner(false);
    SendAsync(Msg::ClientEventLogNtf{.eventName = eventName, .properties = parameter});
}

} // namespace Packet::Log
