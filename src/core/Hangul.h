#pragma once

#include <QString>

/// Korean syllables and the letters (jamo) that they are made of. An instance composes one word, as a keyboard does.
class Hangul {
public:
    void InitState() { *this = {}; }
    /// Adds a letter to the word so far, whose last character it may change. A letter that has no syllable to join
    /// stands alone, and so does any other character.
    void Input(QString& source, QChar letter);
    /// The text that these letters make, with lone letters in the same form as they were given.
    static QString compose(const QString& letters);

    /// An initial or a vowel that stands alone, by its place in c_First or c_Mid.
    static QChar GetSingleJa(qsizetype index);
    static QChar GetSingleMo(qsizetype index);
    /// The syllable in progress.
    QChar GetCompleteChar() const;

    /// A space without an initial, and the initial alone without a vowel.
    static QChar Merge(QChar initial, QChar vowel, QChar last);
    /// A syllable's initial, vowel and, if it has one, final. A compound vowel or final is one letter; any other
    /// character stays as it is.
    static QString Disassemble(QChar character);
    static QString Disassemble(const QString& text);

    static constexpr QStringView c_First = u"ㄱㄲㄴㄷㄸㄹㅁㅂㅃㅅㅆㅇㅈㅉㅊㅋㅌㅍㅎ";
    static constexpr QStringView c_Mid = u"ㅏㅐㅑㅒㅓㅔㅕㅖㅗㅘㅙㅚㅛㅜㅝㅞㅟㅠㅡㅢㅣ";
    /// The first place stands for no final.
    static constexpr QStringView c_Last = u" ㄱㄲㄳㄴㄵㄶㄷㄹㄺㄻㄼㄽㄾㄿㅀㅁㅂㅄㅅㅆㅇㅈㅊㅋㅌㅍㅎ";
    static constexpr char16_t FirstSyllable = u'가';
    static constexpr char16_t LastSyllable = u'힣';

private:
    void begin(QString& source, QChar letter);
    void addAfterInitial(QString& source, QChar letter);
    void addAfterVowel(QString& source, QChar letter);
    void addAfterFinal(QString& source, QChar letter);
    void redraw(QString& source) const;

    // The syllable in progress; a null character where it has no letter yet.
    QChar m_initial;
    QChar m_vowel;
    QChar m_final;
    /// The second consonant of a final that was typed as two.
    QChar m_secondFinal;
};
