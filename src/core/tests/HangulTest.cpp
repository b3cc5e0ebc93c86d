/*
 * Checks that single Korean letters join into syllables, whether given as a whole text or typed
 * one by one, and that syllables taken apart can be put together again.
 */
#include "core/Hangul.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

TEST(Hangul, ComposesLettersAsAKeyboardDoes) {
    const std::pair<QString, QString> cases[] = {
        {"ㅎㅏㄴㄱㅡㄹ", "한글"}, {"ㅁㅓㄱㅇㅓ", "먹어"},     {"ㄱㅏㄱㅏ", "가가"}, {"ㄱㅘ", "과"},
        {"ㄱㅗㅏ", "과"},         {"ㄷㅏㄺ", "닭"},           {"ㄷㅏㄹㄱ", "닭"},   {"ㄸㅏㄹㄱㅣ", "딸기"},
        {"ㅇㅗㅃㅏ", "오빠"},     {"ㅏㄱㅏ", "ㅏ가"},         {"ㄱㄸㅏ", "ㄱ따"},   {"ㄱㄴㅏ", "ㄱㄴㅏ"},
        {"ㄷㅏㄺㅏ", "닭ㅏ"},     {"ㅂㅏㅂ ㅇㅣ?", "밥 이?"},
    };
    // A final moves on when a vowel follows, so ㄸㅏㄹㄱㅣ gives 딸기. A ㄺ entered as one letter stays
    // whole, as in 닭ㅏ.
    for (const auto& [letters, text] : cases)
        EXPECT_EQ(Hangul::compose(letters), text);
}

TEST(Hangul, ShowsALoneLetterInItsJoiningFormWhileTyping) {
    Hangul composer;
    QString text;
    composer.Input(text, u'ㅎ');
    EXPECT_EQ(text, QString(QChar(0x1112)));
    composer.Input(text, u'ㅏ');
    EXPECT_EQ(text, "하");
}

TEST(Hangul, EverySyllableSurvivesBeingTakenApartBeforeAnyInitial) {
    for (char16_t syllable = Hangul::FirstSyllable; syllable <= Hangul::LastSyllable; ++syllable) {
        // The next syllable's initial could be mistaken for a final of the one before, so each
        // syllable is tried before each initial.
        for (const QChar initial : Hangul::c_First) {
            const QString word = QString(QChar(syllable)) + Hangul::Merge(initial, u'ㅏ', u' ');
            ASSERT_EQ(Hangul::compose(Hangul::Disassemble(word)), word);
        }
    }
}

TEST(Hangul, MergesWhatIsThere) {
    EXPECT_EQ(Hangul::Merge(u'ㄱ', u'ㅏ', u'ㄱ'), u'각');
    EXPECT_EQ(Hangul::Merge(u'ㄱ', u' ', u' '), u'ㄱ');
    // A vowel cannot stand as the initial, which gives a blank.
    EXPECT_EQ(Hangul::Merge(u'ㅏ', u'ㅏ', u' '), u' ');
}
