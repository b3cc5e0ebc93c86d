#include "engine/storage/JsonFile.h"

#include "core/Format.h"

#include <QDebug>
#include <QJsonDocument>
#include <QSaveFile>

QJsonObject JsonFile::read() const {
    QFile file(m_path);
    if (!file.exists())
        return {};

    QString fault;
    if (file.open(QIODevice::ReadOnly)) {
        QJsonParseError syntax;
        const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &syntax);
        if (document.isObject())
            return document.object();
        fault = syntax.error ? syntax.errorString() : "not a JSON object";
    } else {
        fault = file.errorString();
    }

    const QString copy = m_path + ".damaged";
    QFile::remove(copy);
    file.rename(copy);
    qWarning().noquote() << format("{0} is damaged ({1}). It is kept as {2}, and the defaults are used.", m_path, fault,
                                   copy);
    return {};
}

bool JsonFile::write(const QJsonObject& object) const {
    const QByteArray text = QJsonDocument(object).toJson();
    QSaveFile file(m_path);
    // Flushed before the commit: one that fails only as it closes would still put the cut file in place.
    const bool isWritten = file.open(QIODevice::WriteOnly) &&
                           file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner) &&
                           file.write(text) == text.size() && file.flush() && file.commit();
    if (!isWritten)
        qWarning().noquote() << format("Cannot write {0}: {1}.", m_path, file.errorString());
    return isWritten;
}
