/*
 * Declares the reports as functions with no result and no callback, so a caller can neither wait
 * for one nor learn that it failed. ClientLog() needs a log type from the protocol.
 */
#pragma once

#include "net/Answer.h"
#include "protocol/Forward.h"

#include <QMap>

/// One-way reports to the server's log.
namespace Packet::Log {

namespace Msg = ThPacket::Log;

void CountLogNtf(const QString& type, int count);
void ShadowingLogNtf(ContentsType contentsType, int cardIndex);
void ConversionDataNtf(const QString& conversionData, const QString& afid);
void ClientLog(const QString& message, const QString& stackTrace, Msg::ClientLogType logType);
void AdvertiserIDNtf(const QString& advertiserID);
void ClientEventLog(const QString& eventName, const QMap<QString, QString>& parameter);

} // namespace Packet::Log
