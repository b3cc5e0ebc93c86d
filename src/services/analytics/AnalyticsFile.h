#pragma once

#include <QJsonObject>

/// The desktop's analytics services: "analytics.jsonl" in the data folder, one JSON object a line. A line has
/// "time", "service" and one of "event" (with "parameters"), "properties", "userId" and "uninstallTracking".
namespace AnalyticsFile {

void append(const QString& service, QJsonObject record);
void appendEvent(const QString& service, const QString& name, const QMap<QString, QString>& parameters);

/// The lines written for one service, oldest first.
QList<QJsonObject> read(const QString& service);

} // namespace AnalyticsFile
