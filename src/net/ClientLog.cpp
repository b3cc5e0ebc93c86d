/*
 * Strips trailing whitespace from a message, then sends it as a log packet, with the spinner
 * turned off first.
 */
#include "net/ClientLog.h"

#include "net/PacketSender.h"

void clientLog(const QString& message, ClientLogType type, const QString& stackTrace) {
    QString text = message;
    while (!text.isEmpty() && text.back().isSpace())
        text.chop(1);
    PacketSender::SetSpinner(false);
    PacketSender::SendAsync(ThPacket::Log::ClientLogNtf{.type = type, .message = text, .stackTrace = stackTrace});
}
