#include "core/DataFolder.h"

#include <QDir>
#include <QDirIterator>
#include <QRegularExpression>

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

int DataFolder::clearUnfinishedWrites() {
    // A file of the game's own has an extension; the letters come after it.
    static const QRegularExpression unfinished(R"(^.+\.[^.]+\.[A-Za-z]{6}$)");
    int removed = 0;
    QDirIterator files(path(), QDir::Files | QDir::Hidden | QDir::NoSymLinks, QDirIterator::Subdirectories);
    while (files.hasNext()) {
        const QString file = files.next();
        if (unfinished.match(files.fileName()).hasMatch() && QFile::remove(file))
            ++removed;
    }
    return removed;
}
