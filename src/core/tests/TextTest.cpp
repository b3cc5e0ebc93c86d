/*
 * Checks the text helpers by exact input and output: numbers and months put into words, marks and
 * characters stripped, line breaks steered, and answers compared with their wrong parts coloured.
 * Most tests call a pure function and compare its result. The one on names kept whole also lays
 * the text out with a real font, since the joiners it checks matter only when a line is broken.
 */
#include "core/StringExtension.h"
#include "core/UtilString.h"
#include "core/Words.h"
#include "support/Printers.h"

#include <QFontMetricsF>
#include <QTextLayout>
#include <gtest/gtest.h>

using namespace StringExtension;

// The words bring their own trailing space, so "5 cats" ends up with two. A comma joins digits
// only as a thousands separator: "1,000,500" is one number, "1,2" is two. 12345678901 is beyond
// 2,147,483,647 and stays in digits.
TEST(Words, NumbersAreReplacedWhereTheyStand) {
    const std::pair<const char*, const char*> cases[] = {
        {"I have 5 cats", "I have Five  cats"},
        {"1 to 10", "One  to Ten "},
        {"0/40", "Zero /Forty "},
        {"1,000,500", "One Million Five Hundred "},
        {"1,2, go", "One ,Two , go"},
        {"12345678901 or 119", "12345678901 or One Hundred Nineteen "},
    };
    for (const auto& [text, words] : cases)
        EXPECT_EQ(ConvertNumberToWordsExtension::ConvertToNumberWords(text), words);
    // The lowest qint32 has no positive counterpart in 32 bits, so negating it there before
    // wording it would overflow.
    EXPECT_EQ(NumberExtension::IntegerToWritten(std::numeric_limits<qint32>::min()),
              "Negative Two Billion One Hundred Forty Seven Million Four Hundred Eighty Three Thousand Six Hundred "
              "Forty Eight");
}

TEST(Words, OrdinalsAndMonths) {
    // The expected text is also the input: "112th" loses its two-letter suffix, becomes 112 and
    // must come back as "112th", not "112nd".
    for (const QString ordinal : {"0th", "11th", "21st", "22nd", "103rd", "112th", "-1st"})
        EXPECT_EQ(NumberExtension::ToOrdinalString(ordinal.chopped(2).toInt()), ordinal);
    // A month needs its period to be expanded, and keeps it; "Mar" without one stays. The space at
    // the end is trimmed.
    EXPECT_EQ(MonthExtension::ConvertToMonthFullName("Jan. 5 or May. or Mar "), "January. 5 or May. or Mar");
    EXPECT_EQ(MonthExtension::ConvertToMonthAbbreviatedName("March Marches"), "Mar. Marches");
}

TEST(StringExtension, SentenceMarks) {
    EXPECT_EQ(ToExampleText("Well, hello!?"), "Well, hello");
    EXPECT_EQ(ToLastSpecialCharacters("Wait..."), "...");
    // One closing mark is dropped, so the abbreviation keeps its own period.
    EXPECT_EQ(ToShowAnswerAbbreviation("U.S.,"), "U.S.");
    EXPECT_EQ(ToShowAnswerAbbreviation("今日。"), "今日");
    EXPECT_EQ(RemoveSpecialCharacters("A-1=B's"), "AB's");
}

TEST(StringExtension, CharacterClasses) {
    using enum RegexLanguagePatternType;
    EXPECT_FALSE(Contains("カ", English | Japanese));
    EXPECT_FALSE(Contains("1", Number));
    EXPECT_EQ(BlankExcludePettern("It's 5 時!", English | Number), "It's5");
    // The space before the katakana becomes a no-break space, which holds the two on one line; the
    // one before the kanji stays ordinary.
    EXPECT_EQ(ModifyJapaneseNewLine("a カ"), "a\u00a0カ");
    EXPECT_EQ(ModifyJapaneseNewLine("a 時"), "a 時");
}

// What no one may be shown is dropped, and the rest kept as it was: a joiner stays only inside an emoji.
TEST(StringExtension, WithoutUnshowableKeepsWhatOthersMayBeShown) {
    const QString family = QString("\U0001F469\u200D\U0001F467");
    // The emoji takes two UTF-16 units, so the first two units of the string are "a" and a lone
    // high surrogate.
    const QString halfAPair = QString("a\U0001F600").left(2);
    const struct {
        QString text;
        // Spares "\n", but not the separator U+2028, which is dropped even when this is true.
        bool keepsLineBreaks;
        QString shown;
    } cases[] = {
        {"See you!", false, "See you!"},
        {QString("See you\u00AD!"), false, "See you!"},
        {QString("Mi\u202Eaim\u200B"), false, "Miaim"},
        {"Tab\there\rnow", false, "Tabherenow"},
        {"two\nlines", false, "twolines"},
        {"two\nlines", true, "two\nlines"},
        {QString("line\u2028end"), true, "lineend"},
        {QString("Hi \u200Dthere"), false, "Hi there"},
        {family, false, family},
        {halfAPair, false, "a"},
        {QString("\uFFFD"), false, ""},
    };
    for (const auto& [text, keepsLineBreaks, shown] : cases)
        EXPECT_EQ(WithoutUnshowable(text, keepsLineBreaks), shown) << text;
}

// A title too long for its line breaks before the name that is kept whole, where it would have broken inside it.
TEST(StringExtension, ANameKeptWholeMovesToTheNextLineAsOne) {
    // U+2060 forbids a break between its neighbours. It goes between characters, not at the ends
    // of the text or beside a space.
    EXPECT_EQ(KeepWhole("カード"), "カ\u2060ー\u2060ド");
    EXPECT_EQ(KeepWhole("a🃏"), "a\u2060🃏") << "a pair of surrogates stays one character";
    EXPECT_EQ(KeepWhole("Go on"), "G\u2060o o\u2060n") << "a line may still break at a space";
    EXPECT_EQ(KeepWhole("e\u0301❤\uFE0F"), "e\u0301\u2060❤\uFE0F") << "a mark stays with its character";
    const auto lines = [](const QString& name) {
        QTextLayout layout("[12月] " + name, QFont());
        // Room for the prefix and six of the name's eight characters, so the plain name breaks
        // after the sixth. Measuring with the layout's own font keeps this true whichever font is
        // installed; the extra 1 absorbs rounding.
        const qreal width = QFontMetricsF(layout.font()).horizontalAdvance("[12月] カードチャレ") + 1;
        QStringList lines;
        layout.beginLayout();
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            // The width must be set before the line's text is read, as it decides where the line
            // ends.
            line.setLineWidth(width);
            lines << layout.text().mid(line.textStart(), line.textLength()).remove(QChar(0x2060)).trimmed();
        }
        layout.endLayout();
        return lines;
    };
    EXPECT_EQ(lines("カードチャレンジ"), QStringList({"[12月] カードチャレ", "ンジ"}));
    EXPECT_EQ(lines(KeepWhole("カードチャレンジ")), QStringList({"[12月]", "カードチャレンジ"}));
    EXPECT_EQ(lines(KeepWhole("カード チャレンジ")), QStringList({"[12月] カード", "チャレンジ"}))
        << "a name too long for a line of its own breaks at its space";
}

TEST(StringExtension, SearchAndSimilarity) {
    // Matches do not overlap: the search goes on after the first match, so index 1 is not
    // reported.
    EXPECT_EQ(AllIndexOf("aaaa", "aa"), QList({0, 2}));
    EXPECT_EQ(Remove("a-b-c", "-", true), "a-bc");
    EXPECT_EQ(ComputeLevenshteinDistance("kitten", "sitting"), 3);
    // One edit over the longer length: 1 - 1/4. Two empty texts have no length to divide by and
    // count as 0.
    EXPECT_EQ(CalculateSimilarity("abc", "abcd"), 0.75F);
    EXPECT_EQ(CalculateSimilarity("", ""), 0);
}

TEST(UtilString, MarksOnlyTheWrongPartsOfAnAnswer) {
    using UtilString::GenerateWrongAnswerColorfulString;
    const QStringList examples{"I", "am"};
    EXPECT_EQ(GenerateWrongAnswerColorfulString(examples, {"I", "is"}, "ff0000"), "I [ff0000]is[-] ");
    // Three words against two cannot be paired, so the answer comes back unmarked and joined
    // without spaces.
    EXPECT_EQ(GenerateWrongAnswerColorfulString(examples, {"a", "b", "c"}, "ff0000"), "abc");
    EXPECT_EQ(GenerateWrongAnswerColorfulString("cat", "cut", "ff0000"), "c[ff0000]u[-]t");
}
