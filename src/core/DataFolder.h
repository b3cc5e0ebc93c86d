#pragma once

#include <QString>

#include <functional>

/// The folder that holds all that the game keeps on this device: preferences, caches, recordings and logs.
namespace DataFolder {

/// Chooses the folder and creates it. Returns false if it cannot be created.
bool set(const QString& path);

QString path();
QString filePath(const QString& relativePath);

/// A file is written whole or not at all: through a temporary file beside it, which then takes its place. Where the
/// file system cannot keep that file nameless until then, a write cut short by a kill leaves it behind, named as the
/// file with a dot and six letters after it. This removes those among the game's own files, at the top of the folder
/// and in its sounds, downloads, HTTP cache, recordings and pictures, and gives how many; call it only while the game
/// writes nothing there. The rest of the folder is left alone, as the local server's data beside the game's. A
/// download named so stays where `isListedDownload`, given its path within the downloads, says that it is the cache's.
int clearUnfinishedWrites(const std::function<bool(const QString& download)>& isListedDownload);

} // namespace DataFolder
