#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>

#include <optional>

namespace Server {

/// A plain HTTP request to something that is not one of the game's operations.
struct PageRequest {
    QString path;
    QMap<QString, QString> query;
    QByteArray body; ///< Of a POST.
};

struct Page {
    QByteArray body;
    QByteArray type = "text/html; charset=utf-8";
    QString redirect; ///< If not empty, the client is sent there instead.
};

} // namespace Server
