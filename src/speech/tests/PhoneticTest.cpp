/*
 * Runs a table of words through the two phonetic coders and compares their keys. Accents and
 * punctuation leave no trace in a key ("café," gives KF), and Hangul or an empty word gives empty
 * keys.
 */
#include "speech/phonetic/Phonetic.h"

#include "support/Printers.h"

#include <gtest/gtest.h>

TEST(Phonetic, TellingWordsGetTheirKeys) {
    // The Double Metaphone keys stop at four letters while the Metaphone 3 key runs on: chemistry
    // is KMST in the one and KMSTR in the other. A 0 is the th sound.
    const struct {
        const char* word;
        const char* metaphone3;
        const char* primary;
        const char* alternate;
    } cases[] = {
        {"knight", "NT", "NT", "NT"},
        {"laugh", "LF", "LF", "LF"},
        {"Smith", "SM0", "SM0", "XMT"},
        {"school", "SKL", "SKL", "SKL"},
        {"teacher", "TXR", "TXR", "TKR"},
        {"chemistry", "KMSTR", "KMST", "KMST"},
        {"nature", "NXR", "NTR", "NTR"},
        {"vision", "FJN", "FSN", "FXN"},
        {"chance", "XNTS", "XNS", "XNS"},
        {"island", "ALNT", "ALNT", "ALNT"},
        {"walk", "AK", "ALK", "FLK"},
        {"giant", "JNT", "JNT", "KNT"},
        {"accident", "AKSTNT", "AKST", "AKST"},
        {"international", "ANTRNXNL", "ANTR", "ANTR"},
        {"café,", "KF", "KF", "KF"},
        {"안녕", "", "", ""},
        {"", "", "", ""},
    };
    for (const auto& [word, metaphone3, primary, alternate] : cases) {
        SCOPED_TRACE(word);
        EXPECT_EQ(Phonetic::metaphone3(word), metaphone3);
        EXPECT_EQ(Phonetic::doubleMetaphone(word).primary, primary);
        EXPECT_EQ(Phonetic::doubleMetaphone(word).alternate, alternate);
    }
}
