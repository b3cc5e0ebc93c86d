/*
 * Helpers for the value parser: a strict reading of flags and the cutting of bracketed lists.
 */
#include "tables/readers/TableValue.h"

#include <QRegularExpression>

std::optional<bool> TableValue::detail::parseFlag(const QString& text) {
    const QString word = text.trimmed().toLower();
    if (word != "true" && word != "false")
        return std::nullopt;
    return word == "true";
}

QStringList TableValue::detail::splitArray(QString text) {
    static const QRegularExpression bareComma(",(?! )");
    text.remove(u'[').remove(u']');
    // Splitting an empty text would give one empty element, so "[]" is answered apart with no
    // elements.
    return text.isEmpty() ? QStringList() : text.split(bareComma);
}
