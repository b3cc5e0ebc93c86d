// S and T, which turn into "sh", "ch" and "zh" before the sound of "y".

#include "speech/phonetic/Metaphone3Rules.h"

namespace Phonetic::Metaphone3 {
namespace {

constexpr SpellingRule RulesOfS[] = {
    {"^I ^AI", "S", "LE LAN", ""},
    {"DEBRI CHASSI APROPO EZVOU GEOI ^ILLINOI ^ARKANSA", "S", "$", ""},

    // The two letters meet across the joint of a compound.
    {"^DI ^MI", "SH", "ON EAR AP AND ARM", "S"},
    {"", "SH", "", "X"},
    {"MI DI", "S", "CH", "S"},
    {"", "SCH", "OO OL ED EM IZ IS ERZ", "SK"},
    {"", "SCH", "", "X"},

    {"N ^", "S", "URE URA URI UGAR", "X"},
    {"@", "S", "URE URA URI URY UAL", "J"},
    {"N", "S", "UAL UOU", "X"},
    {"", "SS", "UE UI UA URE URA URI ION IA", "X"},
    {"@ R", "S", "ION", "J"},
    {"@", "S", "IER", "J"},
    {".", "S", "ION", "X"},
    {"@", "S", "IA$ IAS$ IAN", "J"},
    {"R", "S", "IA", "X"},
    {"NAU", "S", "EOUS", "X"},

    {"", "SC", "IOUS", "X"},
    {"CON MNI PRE", "SC", "IEN ION", "X"},
    {"FA", "SC", "IS", "X"},
    {"MU PU", "SC", "LE LI", "S"},
    {"", "SC", "EPTI", "SK"},
    {"", "SC", "I E Y", "S"},
    {"", "SC", "", "SK"},

    // A silent T: castle, listen, Christmas.
    {"", "ST", "LE$ LES$ LED LER LING LET LIE", "S"},
    {"LI FA HA OI CHRI", "ST", "EN", "S"},
    {"CHRI", "ST", "M", "S"},
    {"", "STH", "M", "S"},
    {"AN", "SW", "ER", "S"},
    {"", "SS", "H", "SX"},
    {"", "SS SZ S", "", "S"},
};

constexpr SpellingRule RulesOfT[] = {
    {"^", "TS TZ", "AR", "S"},
    // French words keep their silent ending.
    {"BALLE BUFFE VALE CHALE BERE FILE GOURME BOUQUE CROCHE RICOCHE CABARE CROQUE PARQUE DEPO DEBU RAPPOR", "T",
     "$ S$ ED$ ING$", ""},
    {"MOR", "T", "GAG", ""},
    {"", "TCH", "", "X"},

    {".", "T", "URE URA URI URY URO UAL UAR UAT UOU UOS ULA ULE ULO UE$ UTOR", "X"},
    {"FOR STA", "T", "UN UTE", "X"},
    {"RIGH", "T", "EOUS", "X"},
    {"EQUA", "T", "ION", "J"},
    {".", "T", "IO IA IENT IENC", "X"},

    // The two letters meet across the joint of a compound.
    {"", "TH", "OOD$ OODS EAD OUSE OLE OOK ILL OLD AND EART AWK UNT", "T"},
    {"^", "TH", "OMAS AMES YME AI", "T"},
    {"CLO", "TH", "ES", ""},
    {"", "TTH TH", "", "0"},
    {"", "TT TD T", "", "T"},
};

} // namespace

SpellingRules rulesOfS() {
    return RulesOfS;
}

SpellingRules rulesOfT() {
    return RulesOfT;
}

} // namespace Phonetic::Metaphone3
