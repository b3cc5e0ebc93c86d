#include "speech/grading/SpokenText.h"

#include "core/StringExtension.h"
#include "core/Words.h"

#include <QRegularExpression>

#include <span>

namespace SpokenText {
namespace {

struct ConvertStringInfo {
    const char* FindString;
    const char* ReplaceString;
};

constexpr ConvertStringInfo c_MeasureConvertInfoArray[] = {
    {"millimeters", "mm"}, {"millimeter", "mm"}, {"centimeters", "cm"}, {"centimeter", "cm"}, {"kilometers", "km"},
    {"kilometres", "km"},  {"kilometre", "km"},  {"kilometer", "km"},   {"mililiters", "ml"}, {"mililiter", "ml"},
    {"milliliters", "ml"}, {"milliliter", "ml"}, {"millilitre", "ml"},
};
constexpr ConvertStringInfo c_RankingConvertInfoArray[] = {{"1st", "first"}, {"2nd", "second"}, {"3rd", "third"}};
constexpr ConvertStringInfo c_QuotesConvertInfoArray[] = {
    {"They're", "They are"}, {"You're", "You are"},   {"I'm", "I am"},    {"He's", "He is"},
    {"She's", "She is"},     {"There's", "There is"}, {"It's", "It is"},  {"I'll", "I will"},
    {"You'll", "You will"},  {"We'll", "We will"},    {"I've", "I have"},
};
constexpr qsizetype ShortestEncodedWord = 3;

/// Wherever the sentence uses one form of a pair, the heard text gets that form in place of the other.
QString adoptForms(const QString& sentence, QString heard, std::span<const ConvertStringInfo> pairs) {
    const auto adopt = [&](const QString& used, const QString& other) {
        if (sentence.contains(used))
            heard.replace(other, used).replace(other.toLower(), used);
    };
    for (const auto& [shortForm, longForm] : pairs)
        adopt(shortForm, longForm);
    for (const auto& [shortForm, longForm] : pairs)
        adopt(longForm, shortForm);
    return heard;
}

/// Numbers and months in words, in lower case.
QString spelledOut(const QString& text) {
    using ConvertNumberToWordsExtension::ConvertToNumberWords;
    return ConvertToNumberWords(ConvertToNumberWords(MonthExtension::ConvertToMonthFullName(text))).toLower();
}

QString inPlainWords(const QString& text) {
    return StringExtension::ToExampleText(spelledOut(text));
}

/// Both sides are compared word by word, so what is not said goes: a hyphen parts its words, and the marks inside a
/// sentence go unless they stand between digits, as in a time or a large number.
QString inSpokenWords(QString text) {
    static const QRegularExpression unspoken(R"([;"“”]|(?<!\d)[,:]|[,:](?!\d))");
    return text.replace(u'-', u' ').remove(unspoken).simplified();
}

} // namespace

QString ConvertRanking(const QString& originalText, QString sttText) {
    return adoptForms(originalText, std::move(sttText), c_RankingConvertInfoArray);
}

QString ConvertQuotes(const QString& originalText, QString sttText) {
    return adoptForms(originalText, std::move(sttText), c_QuotesConvertInfoArray);
}

QString ConvertMeasure(QString text) {
    for (const auto& [written, abbreviation] : c_MeasureConvertInfoArray)
        text.replace(written, abbreviation);
    const qsizetype meter = text.indexOf("meter");
    if (meter > 0 && text[meter - 1] >= u'0' && text[meter - 1] <= u'9')
        text.replace("meter", "m");
    return text;
}

QString normalizeSentence(const QString& originalText) {
    return inSpokenWords(inPlainWords(originalText));
}

QString normalizeHeard(const QString& originalText, const QString& sttText) {
    const QString adopted = ConvertQuotes(originalText, ConvertRanking(originalText, sttText));
    return ConvertMeasure(inSpokenWords(inPlainWords(adopted)));
}

QList<qsizetype> writtenWordOf(const QString& sentence) {
    // Each written word is brought to spoken words on its own; only the marks at the very end of the sentence are
    // dropped as a whole, and no written word follows them.
    QList<qsizetype> written;
    const QStringList words = sentence.split(u' ');
    for (qsizetype word = 0; word < words.size(); ++word) {
        const QString spoken = inSpokenWords(spelledOut(words[word]));
        if (!spoken.isEmpty())
            written.insert(written.size(), spoken.count(u' ') + 1, word);
    }
    return written;
}

QStringList keysOf(const QString& text, QString (*encode)(const QString& word)) {
    QStringList words = text.split(u' ');
    for (QString& word : words) {
        if (word.size() < ShortestEncodedWord || word == u"the")
            continue;
        if (const QString key = encode(word); !key.isEmpty())
            word = key;
    }
    return words;
}

} // namespace SpokenText
