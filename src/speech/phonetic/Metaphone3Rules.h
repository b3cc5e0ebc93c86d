#pragma once

#include "speech/phonetic/SpellingRule.h"

/// The rules of the letters that English says in many ways. Each list goes from the particular to the general.
namespace Phonetic::Metaphone3 {

SpellingRules rulesOfC();
SpellingRules rulesOfG();
SpellingRules rulesOfS();
SpellingRules rulesOfT();

} // namespace Phonetic::Metaphone3
