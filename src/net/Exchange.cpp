#include "net/Exchange.h"

#include "core/Format.h"
#include "net/ClientLog.h"
#include "protocol/Bytes.h"

void Exchange::complete() const {
    try {
        success();
    } catch (const ThPacket::ProtocolError& error) {
        clientLog(format("Unreadable answer - {0} / {1}", enumName(op), QString(error.what())), ClientLogType::Error);
    }
}
