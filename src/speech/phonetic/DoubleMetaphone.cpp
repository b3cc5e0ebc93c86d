/*
 * Gives a word two phonetic keys by the Double Metaphone method, so that spellings with a shared
 * pronunciation can meet on either key. The work is in the tables: a rule holds what stands
 * before, the spellings, what follows, the code for the first key, that for the second where it
 * differs, and in some cases a test of the whole word. Special cases stand above the general rules
 * that would fit them too, so the order of the rows matters. rulesFor picks the table by letter,
 * and encode applies it.
 */
#include "speech/phonetic/Phonetic.h"

namespace Phonetic {
namespace {

constexpr qsizetype KeyLength = 4;

// Judges the whole word by its letters, so a single W or K anywhere is enough, as in KING. The
// word must be in capitals, as for the tests below.
bool looksSlavicOrGermanic(std::string_view word) {
    return word.find_first_of("WK") != word.npos || word.find("CZ") != word.npos;
}

// The space after VAN and VON keeps words such as VANISH out; SCH needs none.
bool hasGermanicPrefix(std::string_view word) {
    return word.starts_with("VAN ") || word.starts_with("VON ") || word.starts_with("SCH");
}

bool beginsWithSan(std::string_view word) {
    return word.starts_with("SAN ");
}

// Serves the rule for ALLE: CABALLEROS ends in OS, so its second key drops the LL.
bool hasSpanishEnding(std::string_view word) {
    return word.ends_with('A') || word.ends_with('O') || word.ends_with("AS") || word.ends_with("OS");
}

// The MC rows must precede the general ones: MCENROE keeps its K, where CE would otherwise give S.
// Likewise the CCI rows stand above plain CC, which would make them K.
constexpr SpellingRule RulesOfC[] = {
    {"#A", "CH", "!I E", "K"},  // stomach
    {"BA MA", "CH", "ER", "K"}, // German names in -bacher
    {"^", "CA", "ESAR", "S"},
    {"", "CH", "IA", "K"},       // chianti
    {".", "CH", "AE", "K", "X"}, // Michael
    {"^", "CH", "ORE", "X"},
    {"^", "CH", "ARAC ARIS OR YM EM", "K"}, // Greek roots
    {"", "CH", "", "K", nullptr, hasGermanicPrefix},
    {"OR", "CH", "ES ID", "K"},
    {"AR", "CH", "IT", "K"},
    {"", "CH", "T S", "K"},
    {"^ A O U E", "CH", "L R N M B H F V W _ $", "K"},
    {"^M", "CH", "", "K"},
    {"^", "CH", "", "X"},
    {"", "CH", "", "X", "K"},
    {"!WI", "CZ", "", "S", "X"},
    {"", "CCI", "A", "X"}, // focaccia
    {"^M", "C", "CE CI", "K"},
    {"^M", "CC", "", "K"},
    {"", "CC", "HU", "K"},
    {"^A", "CCI CCE CCH", "", "KS"}, // accident
    {"U", "CCE", "E S", "KS"},       // succeed
    {"", "CCI CCE CCH", "", "X"},
    {"", "CC CK CG CQ", "", "K"},
    {"", "CI", "O E A", "S", "X"},
    {"", "CI CE CY", "", "S"},
    {"", "C_C C_Q C_G C", "", "K"},
};

// The silent GH must be tested before the F of LAUGH: BROUGH also has R, a letter and U before its
// GH, and would otherwise end in F. An empty code means that the letters are silent.
constexpr SpellingRule RulesOfG[] = {
    {"#", "GH", "", "K"},
    {"^", "GH", "I", "J"},
    {"^", "GH", "", "K"},
    {"B. H. D. B.. H.. D.. B... H...", "GH", "", ""}, // Hugh, bough, brought
    {"C.U G.U L.U R.U T.U", "GH", "", "F"},           // laugh, tough
    {"I", "GH", "", ""},
    {"", "GH", "", "K"},

    {"^", "G", "N", ""},
    {"", "GN", "", "KN", nullptr, looksSlavicOrGermanic},
    {"^@", "GN", "", "KN", "N"},
    {"", "GN", "EY", "KN"},
    {"", "GN", "", "N", "KN"},
    {"", "G", "LI", "K", nullptr, looksSlavicOrGermanic},
    {"", "GL", "I", "KL", "L"},

    {"^", "G", "Y ES EP EB EL EY IB IL IN IE EI ER", "K", "J"},
    {"^DAN ^RAN ^MAN", "G", "ER", "J", "K"},
    {"!E I", "G", "ER", "K", "J"},
    {"!E I R O", "G", "Y", "K", "J"},
    {"", "G", "E I Y", "K", nullptr, hasGermanicPrefix},
    {"", "G", "ET", "K"},
    {"", "G", "IER_ IER$", "J"},
    {"", "G", "E I Y", "J", "K"},
    {"A O", "GG", "I", "K", nullptr, hasGermanicPrefix},
    {"A O", "GG", "I", "J", "K"},
    {"", "GG G", "", "K"},
};

// JOSE as a whole word gives H in both keys; JOSEPH falls through to the next row and gets J in
// the first and H in the second.
constexpr SpellingRule RulesOfJ[] = {
    {"", "J", "", "H", nullptr, beginsWithSan},
    {"^", "J", "OSE_ OSE$", "H"},
    {"", "J", "OSE", "J", "H"},
    {"^", "JJ J", "", "J", "A"},
    {"@", "J", "A O", "J", nullptr, looksSlavicOrGermanic},
    {"@", "J", "A O", "J", "H"},
    {"", "J", "$", "J", ""},
    {"!S K L", "JJ J", "!L T K S N M B Z", "J"},
    {"", "JJ", "", ""},
};

// The two codes let related names meet: SMITH gives SM0 and XMT, SCHMIDT gives XMT and SMT, so the
// second key of one is the first of the other.
constexpr SpellingRule RulesOfS[] = {
    {"I Y", "S", "L", ""}, // island
    {"^", "S", "UGAR", "X", "S"},
    {"", "SH", "EIM OEK OLM OLZ", "S"},
    {"", "SH", "", "X"},
    {"", "SIO SIA", "", "S", nullptr, looksSlavicOrGermanic},
    {"", "SIO SIA", "", "S", "X"},
    {"^", "S", "M N L W", "S", "X"}, // Smith and Schmidt
    {"", "SZ", "", "S", "X"},
    {"", "SCH", "ER EN", "X", "SK"},
    {"", "SCH", "OO UY ED EM", "SK"},
    {"^", "SCH", "!@ W", "X", "S"},
    {"", "SCH", "", "X"},
    {"", "SCI SCE SCY", "", "S"},
    {"", "SC. SC", "", "SK"},
    {"AI OI", "S", "$", "", "S"}, // French endings
    {"", "SS S", "", "S"},
};

// A W at the start of a word counts as a vowel in the first key and as F in the second, so WEBER
// can meet both spellings with a vowel and those with F or V.
constexpr SpellingRule RulesOfW[] = {
    {"^", "W", "R", ""},
    {"", "WR", "", "R"},
    {"^", "WICZ WITZ", "", "ATS", "FFX"},
    {"^", "W", "@", "A", "F"},
    {"^", "W", "H", "A"},
    {"@", "W", "$", "", "F"},
    {"E O", "W", "SKI SKY", "", "F"},
    {"", "W", "", "", "F", [](std::string_view word) { return word.starts_with("SCH"); }},
    {"", "WICZ WITZ", "", "TS", "FX"},
};

// Vowels have a code only at the start, and the same one for all. KNIGHT loses its K here and its
// GH in the table for G, so it shares the key NT with NIGHT. The 0 is the sound of "th". DG is J
// in EDGE but TK in EDGAR, which is why the longer spellings come first.
constexpr SpellingRule OtherRules[] = {
    {"^", "@", "", "A"},
    {"^", "K P", "N", ""},
    {"^", "P", "S", ""},

    {"", "BB B", "", "P"},
    {"", "DGI DGE DGY", "", "J"},
    {"", "DG", "", "TK"},
    {"", "DT DD D", "", "T"},
    {"", "FF F VV V PH", "", "F"},
    {"^ @", "H@", "", "H"},
    {"", "KK K QQ Q", "", "K"},

    {"I", "LL", "O$ A$", "L", ""}, // tortilla
    {"A", "LL", "E$", "L", ""},
    {"A", "LL", "E", "L", "", hasSpanishEnding},
    {"", "LL L", "", "L"},
    {"U", "MB", "$ ER", "M"}, // dumb, plumber
    {"", "MM M", "", "M"},
    {"", "NN N", "", "N"},
    {"", "PP PB P", "", "P"},

    {"", "RR", "", "R"},
    {"", "R", "", "R", nullptr, looksSlavicOrGermanic},
    {"MEIE MAIE", "R", "", "R"},
    {"IE", "R", "$", "", "R"}, // French endings
    {"", "R", "", "R"},

    {"", "TIO", "N", "X"},
    {"", "TIA TCH", "", "X"},
    {"", "TH", "OM AM", "T"}, // Thomas, Thames
    {"", "TH TTH", "", "T", nullptr, hasGermanicPrefix},
    {"", "TH", "", "0", "T"},
    {"", "TT", "H", "0", "T"},
    {"", "TT TD T", "", "T"},

    {"^", "X", "", "S"},
    {"AU OU", "X", "$", ""}, // French endings
    {"", "XC XX X", "", "KS"},

    {"", "ZH", "", "J"},
    {"", "ZZ", "O I A", "S", "TS"},
    {"!^ T", "ZZ Z", "", "S", "TS", looksSlavicOrGermanic},
    {"", "ZZ Z", "", "S"},
};

// For the five letters named here OtherRules is not consulted, so a new rule that starts with one
// of them belongs in that letter's own table.
SpellingRules rulesFor(char letter) {
    switch (letter) {
    case 'C': return RulesOfC;
    case 'G': return RulesOfG;
    case 'J': return RulesOfJ;
    case 'S': return RulesOfS;
    case 'W': return RulesOfW;
    default: return OtherRules;
    }
}

} // namespace

Keys doubleMetaphone(const QString& word) {
    return encode(word, rulesFor, KeyLength);
}

} // namespace Phonetic
