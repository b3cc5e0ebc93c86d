/*
 * Filters the records that the desktop's analytics file holds at the moment of the call, so a list
 * already returned doesn't gain later events.
 */
#include "support/AnalyticsLog.h"

#include "services/analytics/AnalyticsFile.h"

QList<QVariantMap> AnalyticsLog::eventsNamed(const QString& name, const QString& service) {
    QList<QVariantMap> events;
    for (const QJsonObject& record : AnalyticsFile::read(service))
        if (record["event"].toString() == name)
            events.append(record["parameters"].toObject().toVariantMap());
    return events;
}

// Records without the property are skipped, not given as empty values, and repeated values stay.
QVariantList AnalyticsLog::propertyValues(const QString& property) {
    QVariantList values;
    for (const QJsonObject& record : AnalyticsFile::read("product"))
        if (const QJsonObject properties = record["properties"].toObject(); properties.contains(property))
            values.append(properties[property].toVariant());
    return values;
}
