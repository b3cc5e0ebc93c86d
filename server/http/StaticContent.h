#pragma once

#include "server/Page.h"

namespace Server {

/// The address below which the content folder is served.
inline const QString ContentPath = QStringLiteral("/content");

/// The file at a path below the content folder; nothing if there is none or the path leads out of the folder.
std::optional<Page> readContentFile(const QString& folder, const QString& path);

/// Content that is not on disk. Its type is told from its path.
Page contentPage(const QString& path, const QByteArray& bytes);

/// Lets JSON and CSV files name other content wherever the server runs: "{content}" becomes the content's address.
void fillInContentUrl(Page& page, const QString& contentUrl);

} // namespace Server
