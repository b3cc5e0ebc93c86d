/*
 * Keeps a JSON object in a file, telling bad contents from a failed reading. Bad contents are
 * moved aside, which frees the path for write(); a failed reading sets m_isUnread, on which
 * write() refuses.
 */
#include "engine/storage/JsonFile.h"

#include "core/Format.h"

#include <QDebug>
#include <QJsonDocument>
#include <QSaveFile>

QJsonObject JsonFile::read() const {
    QFile file(m_path);
    if (!file.exists())
        return {};

    // A failed opening also gives empty text, so the error is checked before parsing. A readable
    // file of no bytes does reach the parser and counts as damaged.
    const QByteArray text = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    if (file.error() != QFileDevice::NoError) {
        // It may be whole: what failed was the reading, as with too many files open.
        m_isUnread = true;
        qWarning().noquote() << format("{0} cannot be read ({1}). It is kept as it is, and the defaults are used.",
                                       m_path, file.errorString());
        return {};
    }
    QJsonParseError syntax;
    const QJsonDocument document = QJsonDocument::fromJson(text, &syntax);
    if (document.isObject())
        return document.object();

    // Text such as [1, 2] parses without an error and still is no object.
    const QString fault = syntax.error ? syntax.errorString() : "not a JSON object";
    const QString copy = m_path + ".damaged";
    // QFile::rename() does not overwrite, so an older copy has to go first; only the latest is
    // kept.
    QFile::remove(copy);
    file.rename(copy);
    qWarning().noquote() << format("{0} is damaged ({1}). It is kept as {2}, and the defaults are used.", m_path, fault,
                                   copy);
    return {};
}

bool JsonFile::write(const QJsonObject& object) const {
    if (m_isUnread) {
        qWarning().noquote() << format("{0} is not written: it could not be read, and would lose what it holds.",
                                       m_path);
        return false;
    }
    const QByteArray text = QJsonDocument(object).toJson();
    // QSaveFile writes to a temporary file until commit(). The chain stops at the first failure,
    // which leaves the old file in place.
    QSaveFile file(m_path);
    // Flushed before the commit: one that fails only as it closes would still put the cut file in place.
    const bool isWritten = file.open(QIODevice::WriteOnly) &&
                           file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) &&
                           file.write(text) == text.size() && file.flush() && file.commit();
    if (!isWritten)
        qWarning().noquote() << format("Cannot write {0}: {1}.", m_path, file.errorString());
    return isWritten;
}
