#include "net/THttpClient.h"

#include <QFile>

namespace {
constexpr qint64 LargestAnswer = qint64{32} * 1024 * 1024;
}

HttpRequest THttpClient::request(const QString& uri, const ThPacket::Message& req, const QByteArray& requestId) {
    HttpRequest request{.url = uri,
                        .method = HttpRequest::Method::Post,
                        .body = ThPacket::serialize(req),
                        .headers = {"Content-Type: application/x-thrift", "Accept: application/x-thrift",
                                    "User-Agent: Lumora/THttpClient"},
                        .maxSize = LargestAnswer,
                        .usesCookies = true,
                        .usesHttp10 = true};
    if (!requestId.isEmpty())
        request.headers.append("Idempotency-Key: " + requestId);
    return request;
}

bool ThriftTable::Read(const QString& filePath, ThPacket::Message& tBase) {
    QFile file(filePath);
    return file.open(QIODevice::ReadOnly) && ThPacket::deserialize(file.readAll(), tBase);
}

bool ThriftTable::ReadFromResources(const QString& filePath, ThPacket::Message& tBase) {
    return Read(":/" + filePath, tBase);
}
