#pragma once

#include <QRegularExpression>
#include <QString>

/// The text with each match replaced by what `replacement` makes of it.
template <class Replacement>
QString replaceMatches(const QString& text, const QRegularExpression& expression, Replacement replacement) {
    QString result;
    qsizetype copied = 0;
    for (const QRegularExpressionMatch& match : expression.globalMatch(text)) {
        result += QStringView(text).sliced(copied, match.capturedStart() - copied);
        result += replacement(match);
        copied = match.capturedEnd();
    }
    return result + text.sliced(copied);
}
