/*
 * Reads built-in files through Qt's ":/" resource paths, as a copy or in place.
 */
#include "core/Resources.h"

#include <QFile>
#include <QResource>

bool Resources::exists(const QString& path) {
    return QFile::exists(":/" + path);
}

std::optional<QByteArray> Resources::lasting(const QString& path) {
    const QResource resource(":/" + path);
    // For a compressed file, data() would be the packed bytes.
    if (!resource.isValid() || !resource.data() || resource.compressionAlgorithm() != QResource::NoCompression)
        return std::nullopt;
    // Borrows the program's memory; changing the array makes it copy first.
    return QByteArray::fromRawData(reinterpret_cast<const char*>(resource.data()), resource.size());
}

std::optional<QByteArray> Resources::read(const QString& path) {
    QFile file(":/" + path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    return file.readAll();
}
