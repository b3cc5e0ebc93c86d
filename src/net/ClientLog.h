#pragma once

#include "protocol/Log.h"

using ThPacket::Log::ClientLogType;

/// Reports to the server's log, without a spinner. A report that does not get through is dropped.
void clientLog(const QString& message, ClientLogType type, const QString& stackTrace = {});
