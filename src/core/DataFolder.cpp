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

int DataFolder::clearUnfinishedWrites(const std::function<bool(const QString&)>& isListedDownload) {
    // Only the game's own places are looked in: the folder may hold others' too, as the local server's data, which it
    // may be writing as the game starts.
    struct Place {
        QString folder;
        QRegularExpression unfinished;
    };
    // The files that the game writes have an extension, the letters come after it; but for the HTTP cache's entries,
    // which a hash names. A name that ends in a dot and six letters is one of those leftovers only in these forms, so
    // that a download whose own extension has six letters stays. A download's name is the server's, and may have two
    // dots and six letters at its end as well: one that the cache's index lists is the game's own.
    const QRegularExpression afterExtension(R"(^.+\.[^.]+\.[A-Za-z]{6}$)");
    const QString downloads = "AssetDownload";
    const QList<Place> places{
        {"Sounds", afterExtension},
        {downloads, afterExtension},
        {"recording", afterExtension},
        {"Pictures", afterExtension},
        {"HTTPCache", QRegularExpression(R"(^[0-9a-f]{32}\.[A-Za-z]{6}$)")},
    };
    const auto filters = QDir::Files | QDir::Hidden | QDir::NoSymLinks;
    const QDir downloadFolder(filePath(downloads));
    int removed = 0;
    const auto clear = [&](const QFileInfo& file, const Place* place) {
        if (!(place ? place->unfinished : afterExtension).match(file.fileName()).hasMatch())
            return;
        if (place && place->folder == downloads && isListedDownload &&
            isListedDownload(downloadFolder.relativeFilePath(file.filePath())))
            return;
        if (QFile::remove(file.filePath()))
            ++removed;
    };
    for (const QFileInfo& file : QDir(path()).entryInfoList(filters))
        clear(file, nullptr);
    for (const Place& place : places) {
        QDirIterator files(filePath(place.folder), filters, QDirIterator::Subdirectories);
        while (files.hasNext())
            clear(files.nextFileInfo(), &place);
    }
    return removed;
}
