#include "core/DataFolder.h"

#include <QDir>

namespace {

// Chosen before the game starts, and the same through a restart of it.
QString& chosenPath() {
    static QString path;
    return path;
}

} // namespace

bool DataFolder::set(const QString& path) {
    chosenPath() = QDir(path).absolutePath();
    return QDir().mkpath(chosenPath());
}

QString DataFolder::path() {
    Q_ASSERT_X(!chosenPath().isEmpty(), "DataFolder", "no folder has been chosen");
    return chosenPath();
}

QString DataFolder::filePath(const QString& relativePath) {
    return path() + '/' + relativePath;
}
