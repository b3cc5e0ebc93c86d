// C and G: hard before a back vowel or a consonant, soft before a front vowel, and much else besides.

#include "speech/phonetic/Metaphone3Rules.h"

namespace Phonetic::Metaphone3 {
namespace {

constexpr SpellingRule RulesOfC[] = {
    {"YA", "CH", "T", ""},
    // "ch" as "k", mostly in Greek roots.
    {"N", "CH", "ROOM", "X"},
    {"^A ^HEADA ^BACKA ^EARA ^HEARTA ^TOOTHA ^BELLYA", "CH", "E$ ES$ ED$ ING Y$ IER IEST", "K"},
    {"^", "CH", "ARAC ARIS AOS AOT ASM AMEL AMOM EM IRO IME OL ORA ORD ORI ORU OREO YM", "K"},
    {"AR", "CH", "S$", "X"},
    {"PSY TE STOMA EPO EUNU MONAR TRIAR OLIGAR ANAR IERAR BRON TRA MELAN SYN", "CH", "", "K"},
    {"ME", "CH", "AN", "K"},
    {"^E ^REE AN TA", "CH", "O", "K"},
    {"SEPUL", "CH", "", "K"},
    {"OR", "CH", "ES ID", "K"},
    {"^AR", "CH", "A IT IV IP ET EO", "K"},
    {"", "CH", "EMI EMO OLOG ARIS ARACT OND ORD", "K"},
    {"^", "CH", "L R", "K"},
    {"", "CH", "R LOR N@C NI NO T", "K"},
    {"", "CH", "", "X"},

    {"", "CCH", "", "K"},
    {"", "CCI", "A O", "X"},
    {"SO", "CC", "ER", "K"},
    {"FLA", "CC", "ID", "S"},
    {"", "CC", "I E Y", "KS"},
    {"", "CC CK CG CQ", "", "K"},

    // "ci" and "ce" before another vowel.
    {"", "C", "EAN", "X"},
    {"NUN", "C", "IAT", "S"},
    {"N T", "C", "IES", "S"},
    {".", "C", "EOUS IOUS IAL IAN IENT IENC IAT IAB IAR ION IA$ IAS$", "X"},
    {".", "C", "IES", "X"},
    {"", "C", "ELLO$ ELLOS ELLI$ ELLIS ERTO", "X"},
    {"", "C", "I E Y", "S"},

    {"^", "CZ", "AR", "S"},
    {"", "CZ", "", "X"},
    {"INDI", "C", "T", ""},
    {"FA", "C", "ADE", "S"},
    {"^", "C", "AES", "S"},
    {"A", "CS", "$", "X"},
    {"", "C", "", "K"},
};

constexpr SpellingRule RulesOfG[] = {
    {"# ^", "GH", "", "K"},
    {"DOU THOU ROU BOU PLOU SLOU", "GH", "T", ""},
    {"THROU OROU", "GH", "", ""},
    {"LAU COU ROU TOU NOU", "GH", "!TER", "F"},
    {"I U", "GH", "", ""},
    {"", "GH", "", "K"},

    // Silent before N and M, unless the ending makes the two part.
    {"^", "G", "N", ""},
    {"I U", "G", "N$ NS$ NED NING NER NMENT NLY NTY NPOST NBOARD NEE", ""},
    {"PA LO LASA", "G", "NE NA", ""},
    {"A I E", "G", "M$ MS$", ""},

    {"SU", "GG", "EST", "KJ"},
    {"XA VE", "GG", "ER IE", "J"},
    {"", "GG", "", "K"},

    // Hard before a front vowel: Germanic roots, and endings added to "ng".
    {"^", "G", "ET EAR EES EEK EIS ELD ECK EYS IV IFT IRL IRD IRT ILD ILL ILT IDD IG IZ IMM IML YN", "K"},
    {"FOR TAR TO BE", "G", "ET IVE IVI IN$ INS$ INN", "K"},
    {"", "G", "IRL IVER IVING EIST", "K"},
    {"O", "G", "IE$ IES$ EY", "K"},
    {"TI EA BUR ^LA AU", "G", "ER", "K"},
    {"DAN RAN MAN SEN VEN GIN CHAN LEN LOUN PLUN SPON", "G", "ER", "J"},
    {"N", "G", "ER", "K"},
    {"RAN CHAN VEN LEN LOUN PLUN SPON FRIN CRIN ^HIN PUN ^LUN IMPIN", "G", "E I Y", "J"},
    {"BAN GAN", "G", "ING", "K"},
    {"SIN RIN KIN WIN HAN LON TRON LIN PIN WAN TAN CLAN STIN YOUN", "G", "ING ED$ EST$ Y$ IER IEST INESS ISH", "K"},
    {"", "G", "E I Y", "J"},
    {"MAR", "G", "ARIN", "J"},
    {"", "GK G", "", "K"},
};

} // namespace

SpellingRules rulesOfC() {
    return RulesOfC;
}

SpellingRules rulesOfG() {
    return RulesOfG;
}

} // namespace Phonetic::Metaphone3
