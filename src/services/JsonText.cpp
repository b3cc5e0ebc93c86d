/*
 * Parses JSON objects and turns their members into text.
 */
#include "services/JsonText.h"

#include <QJsonArray>
#include <QJsonDocument>

std::optional<QJsonObject> JsonText::ParseJson(QString text) {
    // Removes both halves of a surrogate pair, so no lone half reaches the UTF-8 conversion.
    text.removeIf([](QChar unit) { return unit.isSurrogate(); });
    const auto document = QJsonDocument::fromJson(text.toUtf8());
    if (!document.isObject())
        return std::nullopt;
    return document.object();
}

std::optional<QString> JsonText::member(const QJsonObject& object, const QString& name) {
    const QJsonValue value = object[name];
    if (value.isUndefined() || value.isNull())
        return std::nullopt;
    // Nested values become compact JSON; the rest, such as true, become plain text.
    if (value.isObject() || value.isArray())
        return QString::fromUtf8(QJsonDocument::fromVariant(value.toVariant()).toJson(QJsonDocument::Compact));
    return value.toVariant().toString();
}
