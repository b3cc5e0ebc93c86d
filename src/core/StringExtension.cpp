/*
 * Classifies, trims, filters and compares texts, leaving its arguments unchanged. classOf() sorts
 * single UTF-16 units into letter classes, on which Contains() and BlankExcludePettern() rest, and
 * through Contains() also ModifyJapaneseNewLine(). JoinsAnEmoji() holds the one rule for
 * zero-width joiners: WithoutUnshowable() drops a joiner that fails it, FirstBrokenUnit() reports
 * where it stands. The similarity functions scale the result of ComputeLevenshteinDistance(),
 * which compares UTF-16 units and minds case.
 */
#include "core/StringExtension.h"

#include <QRegularExpression>

#include <numeric>
#include <stdexcept>
#include <vector>

namespace {

using Class = RegexLanguagePatternType;

constexpr QStringView SentenceMarks = u".?!。、,";

// Gives one class per unit, never a combination. Kanji fall under Chinese, since the ranges go by
// script block and not by language; Japanese means kana. Spaces, punctuation and accented letters
// end up as None.
Class classOf(QChar character) {
    const auto within = [code = character.unicode()](char16_t first, char16_t last) {
        return code >= first && code <= last;
    };
    if (within(u'a', u'z') || within(u'A', u'Z'))
        return Class::English;
    if (within(u'0', u'9'))
        return Class::Number;
    if (within(0x4E00, 0x9FA5))
        return Class::Chinese;
    if (within(0x3040, 0x30FF) || within(0x31F0, 0x31FF))
        return Class::Japanese;
    return Class::None;
}

} // namespace

namespace StringExtension {

bool Contains(const QString& text, RegexLanguagePatternTypes patternType) {
    // Only the first flagged class in this order is tested, because the loop returns at once:
    // English | Japanese looks for English letters alone. Number is not in the list, so that flag
    // by itself gives false.
    for (const Class tested : {Class::English, Class::Chinese, Class::Japanese}) {
        if (patternType.testFlag(tested))
            return std::ranges::any_of(text, [=](QChar character) { return classOf(character) == tested; });
    }
    return false;
}

bool Contains(const QString& text, RegexTextPatternType patternType) {
    // Not anchored, so a time inside a sentence is found too. Static, so the pattern is compiled
    // once.
    static const QRegularExpression clockTime("([0-9]|0[0-9]|1[0-9]|2[0-3]):([0-9]|[0-5][0-9])");
    return patternType == RegexTextPatternType::Time && text.contains(clockTime);
}

QString BlankExcludePettern(const QString& text, RegexLanguagePatternTypes patternType) {
    // Without this early return, None would match no class and strip all but the apostrophes.
    if (!patternType)
        return text;
    // A character of class None shares no bit with any flag, so spaces and punctuation go even
    // under All: "don't go" becomes "don'tgo".
    return QString(text).removeIf(
        [=](QChar character) { return character != '\'' && !patternType.testAnyFlag(classOf(character)); });
}

QString Remove(const QString& text, const QString& remove, bool isLast) {
    const qsizetype start = isLast ? text.lastIndexOf(remove) : text.indexOf(remove);
    return start < 0 ? text : QString(text).remove(start, remove.size());
}

QString RemoveSlash(const QString& text) {
    return QString(text).remove('/');
}

QStringList SplitSlash(const QString& text) {
    // Splitting an empty text would give one empty part instead of none. Empty parts between
    // slashes do stay: "a//b" gives three.
    if (text.isEmpty())
        return {};
    QStringList parts = text.split('/');
    for (QString& part : parts)
        part = part.trimmed();
    return parts;
}

QString RemoveSpecialCharacters(const QString& text) {
    // The escaped hyphen stands for itself, while the one between 0 and 9 makes a range.
    static const QRegularExpression special("[+,\\-./0-9:;<=>?!。、]");
    return QString(text).remove(special);
}

QString ToExampleText(const QString& text) {
    // Walks back from the end, so marks inside the text stay: "Well, yes?!" gives "Well, yes". A
    // text of marks alone becomes empty.
    qsizetype end = text.size();
    while (end > 0 && SentenceMarks.contains(text[end - 1]))
        --end;
    return text.first(end);
}

// The exact complement of ToExampleText(): the two results joined give the text again.
QString ToLastSpecialCharacters(const QString& text) {
    return text.sliced(ToExampleText(text).size());
}

QString ToShowAnswerAbbreviation(const QString& text) {
    // The first abbreviation in list order that the text contains is returned by itself, before
    // ToExampleText() could take its last dot: "U.S.," gives "U.S.".
    for (const char* abbreviation : {"U.S.", "A.M.", "a.m.", "p.m.", "P.M.", "Mt."}) {
        if (text.contains(abbreviation))
            return abbreviation;
    }
    return ToExampleText(text);
}

QList<int> AllIndexOf(const QString& str, const QString& value) {
    // An empty value would be found again at the same place each time, and the loop below would
    // not end.
    if (value.isEmpty())
        throw std::invalid_argument("value: the string to find may not be empty");
    QList<int> starts;
    // The search resumes behind the whole match, hence no overlaps: "aa" in "aaaa" gives 0 and 2.
    for (qsizetype start = str.indexOf(value); start >= 0; start = str.indexOf(value, start + value.size()))
        starts.append(static_cast<int>(start));
    return starts;
}

QString ModifyJapaneseNewLine(const QString& text) {
    // Japanese is recognised by its kana, so a text in kanji alone keeps its ordinary blanks.
    return Contains(text, Class::Japanese) ? QString(text).replace(' ', QChar::Nbsp) : text;
}

QString KeepWhole(const QString& text) {
    constexpr QChar WordJoiner(0x2060);
    constexpr char16_t Joiner = 0x200D;
    // What a joiner would part or cling to: a space, where the line may still break, a mark or selector that belongs
    // to the character before it, and the joiner inside an emoji.
    const auto standsApart = [](QChar before, QChar character) {
        return before.isSpace() || character.isSpace() || character.isLowSurrogate() || character.isMark() ||
               before.unicode() == Joiner || character.unicode() == Joiner;
    };
    QString whole;
    // Room for the worst case, one joiner to each unit.
    whole.reserve(2 * text.size());
    for (qsizetype at = 0; at < text.size(); ++at) {
        // "ab c" gets a joiner between a and b only, as both sides of the blank stand apart.
        if (at > 0 && !standsApart(text[at - 1], text[at]))
            whole += WordJoiner;
        whole += text[at];
    }
    return whole;
}

// Skin tones need a range of their own because Unicode files them as modifier symbols, not as
// Symbol_Other. Variation selectors are nonspacing marks, so a heart with its selector may still
// be joined to a flame.
bool JoinsAnEmoji(char32_t before, char32_t after) {
    constexpr char32_t FirstSkinTone = 0x1F3FB;
    constexpr char32_t LastSkinTone = 0x1F3FF;
    const auto isPictograph = [](char32_t character) { return QChar::category(character) == QChar::Symbol_Other; };
    const bool endsAPictograph = isPictograph(before) || QChar::category(before) == QChar::Mark_NonSpacing ||
                                 (before >= FirstSkinTone && before <= LastSkinTone);
    return endsAPictograph && isPictograph(after);
}

QString WithoutUnshowable(const QString& text, bool keepsLineBreaks) {
    constexpr char32_t Joiner = 0x200D;
    // In UCS-4 a surrogate pair is one character, and a lone half turns into the replacement
    // character, which the switch below drops.
    const QList<uint> characters = text.toUcs4();
    QList<uint> shown;
    shown.reserve(characters.size());
    for (qsizetype at = 0; at < characters.size(); ++at) {
        const char32_t character = characters[at];
        const bool isShown = [&] {
            // Line breaks and joiners belong to the control and format categories, so both must be
            // decided before the switch. A joiner is judged by its neighbours in the original
            // text, not by what has been kept so far.
            if (character == '\n')
                return keepsLineBreaks;
            if (character == Joiner)
                return at > 0 && at + 1 < characters.size() && JoinsAnEmoji(characters[at - 1], characters[at + 1]);
            switch (QChar::category(character)) {
            case QChar::Other_Control:
            case QChar::Other_Format:
            case QChar::Other_Surrogate:
            case QChar::Separator_Line:
            case QChar::Separator_Paragraph: return false;
            default: return character != QChar::ReplacementCharacter;
            }
        }();
        if (isShown)
            shown.append(character);
    }
    // Characters are dropped but never altered, so equal counts mean that nothing was lost and the
    // original can be returned.
    return shown.size() == characters.size()
               ? text
               : QString::fromUcs4(reinterpret_cast<const char32_t*>(shown.constData()), shown.size());
}

QString TypedText(const QString& text, bool keepsLineBreaks) {
    // Trimming comes last, since dropping a character at an end can lay bare a blank behind it.
    return WithoutUnshowable(text, keepsLineBreaks).trimmed();
}

qsizetype FirstBrokenUnit(const QString& text) {
    constexpr char16_t Joiner = 0x200D;
    // Reads the whole character that begins at a unit. Past the end it gives 0, which is no
    // pictograph, so a joiner that closes the text counts as broken.
    const auto characterAt = [&text](qsizetype at) -> char32_t {
        if (at >= text.size())
            return 0;
        if (at + 1 < text.size() && text[at].isHighSurrogate() && text[at + 1].isLowSurrogate())
            return QChar::surrogateToUcs4(text[at], text[at + 1]);
        return text[at].unicode();
    };
    char32_t before = 0;
    for (qsizetype at = 0; at < text.size(); ++at) {
        const char32_t character = characterAt(at);
        // A whole pair takes two units, so its low half is skipped here; a surrogate that reaches
        // the next test is therefore unpaired. In "a", joiner, "b" the result is 1.
        if (QChar::requiresSurrogates(character))
            ++at;
        else if (text[at].isSurrogate() || (character == Joiner && !JoinsAnEmoji(before, characterAt(at + 1))))
            return at;
        before = character;
    }
    return -1;
}

float CalculateSimilarity(const QString& source, const QString& target) {
    // Also keeps two empty texts from dividing zero by zero.
    if (source.isEmpty() || target.isEmpty())
        return 0;
    const auto distance = static_cast<float>(ComputeLevenshteinDistance(source, target));
    // The distance is at most the longer length, which keeps the result within 0 to 1: "kitten"
    // and "sitting" differ by 3 edits in 7 letters, so 1 - 3/7, about 0.57.
    return 1 - distance / static_cast<float>(std::max(source.size(), target.size()));
}

float CalculateSimilarity100(const QString& source, const QString& target) {
    return CalculateSimilarity(source, target) * 100;
}

int ComputeLevenshteinDistance(const QString& source, const QString& target) {
    // One row of the usual table: the distances from the source so far to each beginning of the target.
    std::vector<int> row(target.size() + 1);
    // From an empty source, each beginning of the target costs as many insertions as it has
    // letters.
    std::iota(row.begin(), row.end(), 0);
    for (const QChar letter : source) {
        // The first column counts the source letters used so far; its old value is the upper left
        // neighbour of column 1.
        int diagonal = row[0]++;
        for (qsizetype column = 1; column <= target.size(); ++column) {
            const int substituted = diagonal + (letter == target[column - 1] ? 0 : 1);
            // The old value must be saved before it is overwritten, as the next column needs it as
            // its diagonal.
            diagonal = row[column];
            // The three ways are to substitute or match, to delete a source letter, and to insert
            // a target letter. For "ab" and "b" the row goes from 0 1 to 1 1 to 2 1, so the
            // distance is 1.
            row[column] = std::min({substituted, row[column] + 1, row[column - 1] + 1});
        }
    }
    return row.back();
}

} // namespace StringExtension
