#pragma once

#include <QString>

/// The folder that holds all that the game keeps on this device: preferences, caches, recordings and logs.
namespace DataFolder {

/// Chooses the folder and creates it. Returns false if it cannot be created.
bool set(const QString& path);

QString path();
QString filePath(const QString& relativePath);

} // namespace DataFolder
