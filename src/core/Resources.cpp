#include "core/Resources.h"

#include <QFile>

bool Resources::exists(const QString& path) {
    return QFile::exists(":/" + path);
}

std::optional<QByteArray> Resources::read(const QString& path) {
    QFile file(":/" + path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}
