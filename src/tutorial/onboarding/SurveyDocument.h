#pragma once

#include <QString>
#include <nlohmann/json.hpp>

#include <optional>

/// The first-run survey's document, which remote settings hold as text: for each country a list of surveys, each with
/// its questions, its recommendations and the interests it offers. Members keep the order of the text, on which the
/// first question, the first interests and the order of recommended courses depend.
namespace SurveyDocument {

using Json = nlohmann::ordered_json;

/// Longer texts are refused unread.
inline constexpr qsizetype MaxSize = 512 * 1024;

/// The country's surveys, each checked whole: a survey with a required member missing or of the wrong type is
/// dropped, and the reason goes to `error`. Nothing when the text is not a JSON object or names no such country.
std::optional<Json> surveysOf(const QByteArray& text, const QString& country, QString* error = nullptr);

/// Whether a survey object can be played: its questions, options and the types of their members.
bool isPlayable(const Json& survey, QString* error = nullptr);

/// The text of a string member; empty when absent or of another type.
QString text(const Json& object, const char* member);
/// A member's value as text, whatever its type: a string as it stands, anything else as compact JSON.
QString textForm(const Json& value);
/// Whether a value is an array of strings only.
bool isTextList(const Json& value);
bool flag(const Json& object, const char* member);
QString toQString(const std::string& text);

} // namespace SurveyDocument
