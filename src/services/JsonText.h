#pragma once

#include <QJsonObject>

#include <optional>

/// Reads the loosely typed JSON that outside services send.
namespace JsonText {

/// Drops the characters outside the Basic Multilingual Plane first. Nothing unless the rest is a JSON object.
std::optional<QJsonObject> ParseJson(QString text);

/// A member as text, whatever its type; nothing if it is absent or null.
std::optional<QString> member(const QJsonObject& object, const QString& name);

} // namespace JsonText
