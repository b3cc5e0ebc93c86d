#pragma once

#include <QString>

/// Korean syllables and the letters (jamo) that they are made of.
class Hangul {
public:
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
};
