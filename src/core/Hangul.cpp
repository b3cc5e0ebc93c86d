/*
 * Composes typed Korean letters into syllables and takes syllables apart again. Input() chooses a
 * step by which letters of the current syllable are already set: initial, vowel, final, second
 * final. A step either stores the letter and redraws the last character of the text, or starts
 * anew by appending one. The text belongs to the caller while the letters stay in the instance, so
 * the two must move together; InitState() parts them. Merge() and Disassemble() keep no state and
 * work by places in the three letter tables.
 */
#include "core/Hangul.h"

namespace {

constexpr char16_t FirstLoneInitial = 0x1100;
constexpr char16_t FirstLoneVowel = 0x1161;

// In threes: two letters, and the one that they join into.
constexpr QStringView CompoundVowels = u"ㅗㅏㅘㅗㅐㅙㅗㅣㅚㅜㅓㅝㅜㅔㅞㅜㅣㅟㅡㅣㅢ";
constexpr QStringView FinalClusters = u"ㄱㅅㄳㄴㅈㄵㄴㅎㄶㄹㄱㄺㄹㅁㄻㄹㅂㄼㄹㅅㄽㄹㅌㄾㄹㅍㄿㄹㅎㅀㅂㅅㅄ";

/// Null if the two do not join.
QChar join(QStringView table, QChar first, QChar second) {
    // A row is three characters wide, and the order of the pair matters.
    for (qsizetype row = 0; row < table.size(); row += 3) {
        if (table[row] == first && table[row + 1] == second)
            return table[row + 2];
    }
    return {};
}

bool isInitial(QChar letter) {
    return Hangul::c_First.contains(letter);
}

bool isVowel(QChar letter) {
    return Hangul::c_Mid.contains(letter);
}

bool isFinal(QChar letter) {
    // Place 0 is the filler for no final, so it is refused along with letters that are not found
    // (-1).
    return Hangul::c_Last.indexOf(letter) > 0;
}

QChar toLone(QChar letter) {
    if (isInitial(letter))
        return Hangul::GetSingleJa(Hangul::c_First.indexOf(letter));
    if (isVowel(letter))
        return Hangul::GetSingleMo(Hangul::c_Mid.indexOf(letter));
    return letter;
}

QChar fromLone(QChar character) {
    // The subtraction is done in int, so characters below the range give a negative index and fall
    // through.
    if (const int index = character.unicode() - FirstLoneInitial; index >= 0 && index < Hangul::c_First.size())
        return Hangul::c_First[index];
    if (const int index = character.unicode() - FirstLoneVowel; index >= 0 && index < Hangul::c_Mid.size())
        return Hangul::c_Mid[index];
    return character;
}

} // namespace

void Hangul::Input(QString& source, QChar letter) {
    if (m_initial.isNull())
        begin(source, letter);
    else if (m_vowel.isNull())
        addAfterInitial(source, letter);
    else if (m_final.isNull())
        addAfterVowel(source, letter);
    else
        addAfterFinal(source, letter);
}

void Hangul::begin(QString& source, QChar letter) {
    // Only an initial is remembered. After a vowel or any other character the state stays empty,
    // and the next letter begins afresh.
    InitState();
    if (isInitial(letter))
        m_initial = letter;
    source += toLone(letter);
}

void Hangul::addAfterInitial(QString& source, QChar letter) {
    if (isVowel(letter)) {
        m_vowel = letter;
        redraw(source);
    } else if (isFinal(letter)) {
        InitState();
        source += letter;
    } else {
        begin(source, letter);
    }
}

void Hangul::addAfterVowel(QString& source, QChar letter) {
    // Joining is tried first, so ㅗ and ㅏ become ㅘ. What neither joins nor can be a final, such as
    // ㄸ, starts anew.
    if (const QChar compound = join(CompoundVowels, m_vowel, letter); !compound.isNull())
        m_vowel = compound;
    else if (isFinal(letter))
        m_final = letter;
    else
        return begin(source, letter);
    redraw(source);
}

void Hangul::addAfterFinal(QString& source, QChar letter) {
    // A final takes a second consonant only once, and only if the pair is in the table: 갑 and ㅅ
    // make 값.
    if (m_secondFinal.isNull() && !join(FinalClusters, m_final, letter).isNull()) {
        m_secondFinal = letter;
        return redraw(source);
    }

    // A letter that cannot begin a syllable draws the last consonant over to begin it.
    QChar& lastConsonant = m_secondFinal.isNull() ? m_final : m_secondFinal;
    // After 값, the vowel ㅣ takes ㅅ along and leaves 갑시. A cluster typed as one letter is no
    // initial, so it stays and the vowel stands alone.
    const bool needsInitial = isVowel(letter) || (isFinal(letter) && !isInitial(letter));
    if (!needsInitial || !isInitial(lastConsonant))
        return begin(source, letter);
    // Taken out before the redraw, so that the old syllable loses it, and held in a copy, because
    // begin() clears the members.
    const QChar moving = std::exchange(lastConsonant, QChar());
    redraw(source);
    begin(source, moving);
    addAfterInitial(source, letter);
}

void Hangul::redraw(QString& source) const {
    // Needs the syllable in progress to be the last character of the text; if the caller edits the
    // text in between, the wrong character is replaced.
    source.chop(1);
    source += GetCompleteChar();
}

QChar Hangul::GetSingleJa(qsizetype index) {
    return static_cast<char16_t>(FirstLoneInitial + index);
}

QChar Hangul::GetSingleMo(qsizetype index) {
    return static_cast<char16_t>(FirstLoneVowel + index);
}

QChar Hangul::GetCompleteChar() const {
    return Merge(m_initial, m_vowel, m_secondFinal.isNull() ? m_final : join(FinalClusters, m_final, m_secondFinal));
}

QString Hangul::compose(const QString& letters) {
    Hangul composer;
    QString text;
    for (const QChar letter : letters)
        composer.Input(text, letter);
    // Input() writes lone initials and vowels in the form of GetSingleJa() and GetSingleMo(); this
    // turns them back into the letters of the tables.
    for (QChar& character : text)
        character = fromLone(character);
    return text;
}

QChar Hangul::Merge(QChar initial, QChar vowel, QChar last) {
    if (!isInitial(initial))
        return u' ';
    if (!isVowel(vowel))
        return initial;
    // Syllables are numbered by initial, then vowel, then final. For 한 the places are 18, 0 and 4:
    // (18 * 21 + 0) * 28 + 4 = 10588 after 가.
    const qsizetype opening = c_First.indexOf(initial) * c_Mid.size() + c_Mid.indexOf(vowel);
    return static_cast<char16_t>(FirstSyllable + opening * c_Last.size() + (isFinal(last) ? c_Last.indexOf(last) : 0));
}

QString Hangul::Disassemble(QChar character) {
    if (character < FirstSyllable || character > LastSyllable)
        return character;
    const qsizetype number = character.unicode() - FirstSyllable;
    // Undoes the sum in Merge(): 10588 / 28 = 378 with final 4 left over, and 378 / 21 = 18 with
    // vowel 0.
    const qsizetype opening = number / c_Last.size();
    QString letters = QString(c_First[opening / c_Mid.size()]) + c_Mid[opening % c_Mid.size()];
    if (const qsizetype last = number % c_Last.size())
        letters += c_Last[last];
    return letters;
}

QString Hangul::Disassemble(const QString& text) {
    QString letters;
    for (const QChar character : text)
        letters += Disassemble(character);
    return letters;
}
