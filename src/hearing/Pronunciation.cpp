/*
 * Turns written English into phones in steps, each used when the one before finds nothing: the
 * whole word in the dictionary, then its parts with numbers spelled out, then a guess from the
 * letters. Callers pass the word through bareWord first.
 */
#include "hearing/Pronunciation.h"

#include "core/Words.h"
#include "hearing/SphinxDecoder.h"

#include <QHash>
#include <QRegularExpression>

namespace Pronunciation {
namespace {

// Takes a known pair of letters before a single one, and skips a doubled letter: "phone" gives F
// OW N EH. Apostrophes and other scripts give no phones.
QStringList guessPhones(const QString& word) {
    static const QHash<QString, QString> usualSounds = {
        {"ch", "CH"}, {"sh", "SH"}, {"th", "TH"}, {"ph", "F"},  {"ng", "NG"}, {"ck", "K"}, {"ee", "IY"}, {"ea", "IY"},
        {"oo", "UW"}, {"ou", "AW"}, {"ai", "EY"}, {"ay", "EY"}, {"er", "ER"}, {"a", "AA"}, {"e", "EH"},  {"i", "IY"},
        {"o", "OW"},  {"u", "UW"},  {"y", "IY"},  {"c", "K"},   {"h", "HH"},  {"j", "JH"}, {"q", "K"},   {"x", "K S"},
    };
    QStringList phones;
    for (qsizetype i = 0; i < word.size();) {
        const QString letters = word.mid(i, usualSounds.contains(word.mid(i, 2)) ? 2 : 1);
        const bool isDoubled = i > 0 && letters == word[i - 1];
        if (letters[0] >= u'a' && letters[0] <= u'z' && !isDoubled)
            phones += usualSounds.value(letters, letters.toUpper()).split(u' ');
        i += letters.size();
    }
    return phones;
}

} // namespace

QString bareWord(const QString& written) {
    // Trims both ends but removes slashes and brackets anywhere. Inner apostrophes and hyphens
    // stay, so "(Don’t!" becomes "don't".
    static const QRegularExpression marks(R"(^[^\p{L}\p{N}]+|[^\p{L}\p{N}]+$|[/\[\]()])");
    return written.toLower().replace(u'’', u'\'').remove(marks);
}

QStringList phonesOf(const QString& word, const SphinxDecoder& dictionary) {
    QStringList phones = dictionary.phonesOf(word);
    if (!phones.isEmpty())
        return phones;

    static const QRegularExpression separators("[^a-z']+");
    const QString spelledOut = ConvertNumberToWordsExtension::ConvertToNumberWords(word).toLower();
    for (const QString& part : spelledOut.split(separators, Qt::SkipEmptyParts)) {
        const QStringList known = dictionary.phonesOf(part);
        phones += known.isEmpty() ? guessPhones(part) : known;
    }
    return phones;
}

bool isVowel(const QString& phone) {
    // Relies on the model's vowel names beginning with a vowel letter, such as AA or IY.
    return !phone.isEmpty() && QStringView(u"AEIOU").contains(phone[0]);
}

} // namespace Pronunciation
