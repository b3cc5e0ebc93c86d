#pragma once

#include <QString>

namespace TableResource {

/// The text of a built-in table, by its path without the extension ("Scripts/ShopTable"). Empty, with a warning, if
/// there is none.
QString text(const QString& path);

/// UTF-8 without its byte order mark, which spreadsheets like to write.
QString decode(QByteArrayView bytes);

} // namespace TableResource
