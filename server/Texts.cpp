/*
 * Checks and tidies text from requests; a check that fails throws a Refusal with a status, so what
 * follows it runs only on input that passed.
 */
#include "server/Texts.h"

#include "core/StringExtension.h"

#include <QStringView>

namespace Server::Texts {
void limit(const QString& text, qsizetype longest) {
    limit(text.size(), longest);
}

void limit(qsizetype count, qsizetype most) {
    if (count > most)
        throw Refusal{Status::TooLarge};
}

QString typedCode(const QString& text) {
    // Full-width "ａｂ１" comes out as "AB1".
    return text.normalized(QString::NormalizationForm_KC).trimmed().toUpper();
}

QString cut(const QString& text, qsizetype longest) {
    if (text.size() <= longest)
        return text;
    // With `longest` 5 and a pair at positions 4 and 5, counted from 0, four units are kept.
    const bool splitsAPair = longest > 0 && text.at(longest - 1).isHighSurrogate();
    return text.left(splitsAPair ? longest - 1 : longest);
}

bool isShowable(const QString& text, Lines lines) {
    return StringExtension::WithoutUnshowable(text, lines == Lines::Many) == text;
}

void requireShowable(const QString& text, Lines lines) {
    if (!isShowable(text, lines))
        throw Refusal{Status::BadRequest};
}

std::optional<QString> writing(const QString& text, qsizetype longest) {
    limit(text, longest);
    requireShowable(text, Lines::Many);
    // Trimming only tests for blankness; the text goes back with the spaces around it.
    return text.trimmed().isEmpty() ? std::nullopt : std::optional(text);
}

} // namespace Server::Texts
