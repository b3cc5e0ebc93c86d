#include "server/Texts.h"

#include "core/StringExtension.h"

#include <QStringView>

namespace Server::Texts {
namespace {

constexpr char32_t ZeroWidthJoiner = 0x200D;

} // namespace

void limit(const QString& text, qsizetype longest) {
    limit(text.size(), longest);
}

void limit(qsizetype count, qsizetype most) {
    if (count > most)
        throw Refusal{Status::TooLarge};
}

QString cut(const QString& text, qsizetype longest) {
    if (text.size() <= longest)
        return text;
    const bool splitsAPair = longest > 0 && text.at(longest - 1).isHighSurrogate();
    return text.left(splitsAPair ? longest - 1 : longest);
}

bool isShowable(const QString& text, Lines lines) {
    const QList<uint> characters = text.toUcs4();
    for (qsizetype at = 0; at < characters.size(); ++at) {
        const char32_t character = characters[at];
        if (character == '\n' && lines == Lines::Many)
            continue;
        if (character == ZeroWidthJoiner && at > 0 && at + 1 < characters.size() &&
            StringExtension::JoinsAnEmoji(characters[at - 1], characters[at + 1]))
            continue;
        switch (QChar::category(character)) {
        case QChar::Other_Control:
        case QChar::Other_Format:
        case QChar::Other_Surrogate:
        case QChar::Separator_Line:
        case QChar::Separator_Paragraph: return false;
        default: break;
        }
        if (character == QChar::ReplacementCharacter)
            return false;
    }
    return true;
}

void requireShowable(const QString& text, Lines lines) {
    if (!isShowable(text, lines))
        throw Refusal{Status::BadRequest};
}

std::optional<QString> writing(const QString& text, qsizetype longest) {
    limit(text, longest);
    requireShowable(text, Lines::Many);
    return text.trimmed().isEmpty() ? std::nullopt : std::optional(text);
}

} // namespace Server::Texts
