#pragma once

#include "engine/Http.h"
#include "protocol/Message.h"

/// Messages as HTTP bodies: one bare Thrift struct each way.
namespace THttpClient {

/// `requestId` goes in the Idempotency-Key header, so that the server does a request that is sent again only once.
HttpRequest request(const QString& uri, const ThPacket::Message& req, const QByteArray& requestId = {});

} // namespace THttpClient

/// Messages kept in files. Both give false for one that is missing or damaged.
namespace ThriftTable {

[[nodiscard]] bool Read(const QString& filePath, ThPacket::Message& tBase);
[[nodiscard]] bool ReadFromResources(const QString& filePath, ThPacket::Message& tBase);

} // namespace ThriftTable
