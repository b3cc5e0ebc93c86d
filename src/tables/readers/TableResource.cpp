/*
 * Loads a built-in table by trying its path as .xml first and then as .csv, and decodes the first
 * that is found.
 */
#include "tables/readers/TableResource.h"

#include "core/Resources.h"

#include <QStringDecoder>
#include <QtDebug>

QString TableResource::text(const QString& path) {
    for (const char* extension : {".xml", ".csv"}) {
        if (const std::optional<QByteArray> bytes = Resources::read(path + extension))
            return decode(*bytes);
    }
    qWarning() << "No built-in table" << path;
    return {};
}

QString TableResource::decode(QByteArrayView bytes) {
    // The decoder drops a leading byte order mark by default.
    return QStringDecoder(QStringDecoder::Utf8)(bytes);
}
