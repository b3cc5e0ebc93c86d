#pragma once

#include <QList>
#include <QVariantMap>

/// What the game told its analytics services, read back from the file in which the desktop keeps it.
namespace AnalyticsLog {

/// The events of that name that a service heard of, each with its parameters, oldest first.
QList<QVariantMap> eventsNamed(const QString& name, const QString& service = "product");
/// Each value that the product analytics were given for that property of the learner's profile, oldest first.
QVariantList propertyValues(const QString& property);

} // namespace AnalyticsLog
