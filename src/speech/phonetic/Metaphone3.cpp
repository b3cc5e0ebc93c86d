/*
 * Gives a word one phonetic key, with finer rules for English spelling than the Double Metaphone
 * tables, such as silent letters and compounds. It uses the same rule form and the same encode,
 * and again a special row must stand above a general one that fits the same letters. The
 * word-by-word comparison uses these keys for both the sentence and the heard text.
 */
#include "speech/phonetic/Metaphone3Rules.h"
#include "speech/phonetic/Phonetic.h"

namespace Phonetic {
namespace {

// Twice the length used for Double Metaphone, so long words that begin alike can still differ.
constexpr qsizetype KeyLength = 8;

// DTH must stand above DT, which would take the first two letters of the ending of WIDTH and lose
// its "th".
constexpr SpellingRule RulesOfD[] = {
    {"", "DG", "A O UN LAS RESS RAN", "TK"}, // handgun
    {"", "DG DJ", "", "J"},
    {"", "DTH", "", "T0"},
    {"", "DT DD", "", "T"},
    {"WE", "D", "NESD", ""},
    {"HAN", "D", "KER SOM", ""},
    // Said as "j" before the sound of "you".
    {"", "D", "UA UOUS", "J"},
    {"E", "D", "UCA ULE ULI ULO URE", "J"},
    {"N O A U", "D", "ULA ULU ULE", "J"},
    {"R", "D", "URE", "J"},
    {"SOL COR", "D", "IER IAL", "J"},
    {"GRAN", "D", "EUR", "J"},
    {"", "D", "", "T"},
};

// A silent H at the start is coded as a vowel, so HOUR and OUR both give AR.
constexpr SpellingRule RulesOfH[] = {
    {"^", "H", "OUR ONEST ONOR ONOUR EIR", "A"},
    {"^", "H", "UA UE", "A"},
    {"NI VE GRA PRO CO", "H", "IL ICL EM AM IBIT", ""},
    {"^ @ W", "H", "@", "H"},
};

// The row for MOST keeps the L of ALMOST; below the row for a silent L before M, it would come too
// late, since that one takes an A at the start of a word.
constexpr SpellingRule RulesOfL[] = {
    {"CO", "LO", "NEL", "R"},
    {"COU WOU SHOU", "L", "D$ DN D'", ""},
    {"WA YO FO HA TA CHA BA CAU", "L", "K", ""},
    {"HA CA", "L", "F VE VI", ""},
    {"", "L", "MOST", "L"},
    {"BA CA PA QUA PSA ^A HO", "L", "M", ""},
    {"SA", "L", "MON$ MONS", ""},
    {"SO", "L", "DER", ""},
    {"I", "LL", "A$ AS$ O$ OS$", "L"},
    {"", "LL L", "", "L"},
};

// NUMBER needs its own row above the silent B: it gives MP, while PLUMBER gives M. Without that
// row, NU and ER would match the next one.
constexpr SpellingRule RulesOfM[] = {
    {"^", "M", "NE", ""},
    {"^", "MRS", "$", "MSS"},
    {"^", "MR", "$", "MSTR"},
    {"NU", "MB", "ER", "MP"},
    {"THU DU BO LA NU TO CLI PLU CRU CO WO", "MB", "$ S$ ED ING ER$ ERS$ LY NESS EST ST", "M"},
    {"", "MB", "$ S$ N", "M"},
    {"", "MN", "$ S$ ED$ ING$ LY$ EST$", "M"},
    {"", "MM M", "", "M"},
};

constexpr SpellingRule RulesOfP[] = {
    {"^", "P", "N S F T", ""},
    {"RECEI", "P", "T", ""},
    {"^COU COR", "PS P", "$", ""},
    {"", "P", "SYCH", ""},
    // The two letters meet across the joint of a compound.
    {"", "PH", "EAD EAV ELD ERD ILL OLD OLE OLST OOD OUSE AZARD AMMER UNT", "P"},
    {"", "PPH PH", "", "F"},
    {"", "PP PB P", "", "P"},
};

// Before O the WH is mostly an H, so WHOLE gives HL like HOLE, while WHALE starts with the vowel
// code and gives AL. The exceptions, such as WHOP, therefore come first.
constexpr SpellingRule RulesOfW[] = {
    {"^", "W", "R", ""},          {"^", "WH", "OA OP OOP OOSH OR OMP", "A"},
    {"", "WH", "O", "H"},         {"", "WH", "IDE ARD EAD AWK ERD OOK AND OOD", "H"},
    {"^", "WH W", "@", "A"},      {"", "WH", "", ""},
    {".", "WICZ WITZ", "", "TS"},
};

// The longer list for K finds the silent letter inside a word, as in UNKNOWN, where the row for
// the start of a word does not apply.
constexpr SpellingRule OtherRules[] = {
    {"^", "@", "", "A"},

    {"DE SU DOU", "BT", "!E@ ERF ERR EX IT OT R", "T"}, // debt, subtle
    {"", "BP", "!H", "P"},
    {"", "BB B", "", "P"},
    {"O", "FT", "EN", "F"},
    {"", "FF F VV V", "", "F"},

    {"MARI FA NAVA MO", "J", "UAN IT O AV", "H"},
    {"^", "J", "ALAP UNTA OSE$ UAN", "H"},
    {"F HALLELU", "J", "", ""},
    {"", "JJ J", "", "J"},

    {"^", "K", "N", ""},
    {"", "K", "NOW NIT NOT NOB NIF NOCK NUCK NEE NACK NIGHT", ""},
    {"", "KK KQ K QQ Q", "", "K"},

    {"", "NC NS", "E$ Y$ ES$ YS$", "NTS"}, // heard with a "t": chance, dense
    {"", "NN N", "", "N"},

    {"DOSS ATEL CROUP SOMMEL METI", "R", "$", ""},
    {"", "RR R", "", "R"},

    {"^", "X", "", "S"},
    {"EAU FAU IEU", "X", "$", ""},
    {"", "X", "UAL ION IOU URY", "KX"},
    {"", "X", "URI", "KJ"},
    {"", "XC", "E I", "KS"},
    {"", "XX XZ XS X", "", "KS"},

    {"PI ME", "ZZ", "A O", "TS"},
    {"NA SCHI", "Z", "I O", "TS"},
    {"A", "Z", "URE", "J"},
    {"", "Z", "IER", "J"},
    {"RENDE", "Z", "V", ""},
    {"", "ZH", "", "J"},
    {"", "ZZ Z", "", "S"},
};

SpellingRules rulesFor(char letter) {
    switch (letter) {
    case 'C': return Metaphone3::rulesOfC();
    case 'D': return RulesOfD;
    case 'G': return Metaphone3::rulesOfG();
    case 'H': return RulesOfH;
    case 'L': return RulesOfL;
    case 'M': return RulesOfM;
    case 'P': return RulesOfP;
    case 'S': return Metaphone3::rulesOfS();
    case 'T': return Metaphone3::rulesOfT();
    case 'W': return RulesOfW;
    default: return OtherRules;
    }
}

} // namespace

// The rules in this file set no second code, and the comparison needs one key per word. The
// signature must stay as it is, because SpokenText::keysOf takes this function as a pointer; an
// empty result makes it keep the word as written.
QString metaphone3(const QString& word) {
    return encode(word, rulesFor, KeyLength).primary;
}

} // namespace Phonetic
