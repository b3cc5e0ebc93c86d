/*
 * Makes request ids and runs the success callback of an answered exchange.
 */
#include "net/Exchange.h"

#include "core/Format.h"
#include "net/ClientLog.h"
#include "protocol/Bytes.h"

#include <QUuid>

QByteArray Exchange::newRequestId() {
    return QUuid::createUuid().toByteArray(QUuid::WithoutBraces);
}

void Exchange::complete() const {
    if (!success)
        return;
    // Only a ProtocolError is caught and logged; any other exception reaches the caller.
    try {
        success();
    } catch (const ThPacket::ProtocolError& error) {
        clientLog(format("Unreadable answer - {0} / {1}", enumName(op), QString(error.what())), ClientLogType::Error);
    }
}
