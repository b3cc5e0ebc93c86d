#include "core/ContactDetails.h"

#include <QRegularExpression>
#include <QStringView>

#include <algorithm>

namespace {

bool isAsciiLetter(QChar c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z');
}

bool isAsciiLetterOrDigit(QChar c) {
    return isAsciiLetter(c) || (c >= '0' && c <= '9');
}

/// What may stand unquoted before the at sign, beside single dots.
bool isAtomCharacter(QChar c) {
    return isAsciiLetterOrDigit(c) || QStringView(u"!#$%&'*+/=?^_`{|}~-").contains(c);
}

/// Where the part before the at sign ends: the at sign's position, or -1 if that part is not well made.
qsizetype localPartEnd(QStringView text) {
    const qsizetype size = text.size();
    if (!text.isEmpty() && text[0] == '"') {
        for (qsizetype i = 1; i < size; ++i) {
            if (text[i] == '\\') {
                if (i + 1 >= size || !QStringView(u"\"\r\\").contains(text[i + 1]))
                    return -1;
                ++i;
            } else if (text[i] == '\r') {
                return -1;
            } else if (text[i] == '"') {
                return i + 1 < size && text[i + 1] == '@' ? i + 1 : -1;
            }
        }
        return -1;
    }
    for (qsizetype i = 0; i < size; ++i) {
        if (text[i] == '@')
            return i > 0 && text[i - 1] == '.' ? -1 : i;
        if (text[i] == '.' ? i > 0 && text[i - 1] == '.' : !isAtomCharacter(text[i]))
            return -1;
    }
    return -1;
}

/// A letter or digit, a run of word characters, dots and hyphens, a letter or digit, a dot, and then letters and
/// dots that begin and end with a letter.
bool isDomain(QStringView domain) {
    const qsizetype size = domain.size();
    if (size < 5 || !isAsciiLetterOrDigit(domain[0]) || !isAsciiLetter(domain[size - 1]))
        return false;
    qsizetype firstOutsideHost = size;
    for (qsizetype i = 0; i < size && firstOutsideHost == size; ++i) {
        const QChar c = domain[i];
        if (!c.isLetterOrNumber() && c != '_' && c != '.' && c != '-')
            firstOutsideHost = i;
    }
    qsizetype tailStart = size;
    while (tailStart > 0 && (isAsciiLetter(domain[tailStart - 1]) || domain[tailStart - 1] == '.'))
        --tailStart;
    // The dot that ends the host: what follows it is all letters and dots, what comes before it host characters.
    for (qsizetype dot = std::max<qsizetype>(2, tailStart - 1); dot <= size - 3; ++dot) {
        if (domain[dot] == '.' && dot <= firstOutsideHost && isAsciiLetterOrDigit(domain[dot - 1]) &&
            isAsciiLetter(domain[dot + 1]))
            return true;
    }
    return false;
}

} // namespace

bool ContactDetails::isPhoneNumber(const QString& text) {
    static const QRegularExpression pattern("01[016789]-[0-9]{3,4}-[0-9]{4}");
    return pattern.match(text).hasMatch();
}

bool ContactDetails::isEmailAddress(const QString& text) {
    if (text.startsWith('.'))
        return false;
    const qsizetype at = localPartEnd(text);
    return at >= 0 && isDomain(QStringView(text).sliced(at + 1));
}
