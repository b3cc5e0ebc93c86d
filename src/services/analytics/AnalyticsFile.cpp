#include "services/analytics/AnalyticsFile.h"

#include "core/DataFolder.h"
#include "core/WallClock.h"

#include <QFile>
#include <QJsonDocument>

namespace {

constexpr qint64 MaxFileSize = qint64{4} * 1024 * 1024;

QString filePath() {
    return DataFolder::filePath("analytics.jsonl");
}

/// Keeps one older file, so that the two never grow without end.
void rotateIfFull() {
    if (QFile(filePath()).size() < MaxFileSize)
        return;
    const QString older = DataFolder::filePath("analytics.old.jsonl");
    QFile::remove(older);
    QFile::rename(filePath(), older);
}

} // namespace

void AnalyticsFile::append(const QString& service, QJsonObject record) {
    rotateIfFull();
    record["service"] = service;
    record["time"] = WallClock::utcNow().toString(Qt::ISODateWithMs);
    QByteArray line = QJsonDocument(record).toJson(QJsonDocument::Compact) + '\n';
    QFile file(filePath());
    if (!file.open(QIODevice::ReadWrite | QIODevice::Append))
        return;
    // A write cut short leaves a last line without its end: this one starts on a line of its own all the same.
    if (file.size() > 0 && file.seek(file.size() - 1) && file.read(1) != "\n")
        line.prepend('\n');
    file.write(line);
}

void AnalyticsFile::appendEvent(const QString& service, const QString& name, const QMap<QString, QString>& parameters) {
    QJsonObject members;
    for (const auto& [key, value] : parameters.asKeyValueRange())
        members[key] = value;
    append(service, {{"event", name}, {"parameters", members}});
}

QList<QJsonObject> AnalyticsFile::read(const QString& service) {
    QList<QJsonObject> records;
    QFile file(filePath());
    if (!file.open(QIODevice::ReadOnly))
        return records;
    while (!file.atEnd()) {
        const QJsonObject record = QJsonDocument::fromJson(file.readLine()).object();
        if (record["service"] == service)
            records.append(record);
    }
    return records;
}
