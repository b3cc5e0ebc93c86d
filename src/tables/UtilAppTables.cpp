/*
 * Answers small questions about levels, bots, courses and nicknames by asking the tables that hold
 * the data. The level helpers all rest on LevelUpTable::GetLevel(), so they agree on where a level
 * begins. The nickname check joins a length limit, the banned words and a test of each character.
 */
#include "tables/UtilAppTables.h"

#include "core/Format.h"
#include "core/UtilString.h"
#include "tables/BannedWordTable.h"
#include "tables/Card.h"
#include "tables/ContentsTable.h"
#include "tables/LevelUpTable.h"
#include "tables/battle/BotTable.h"

QString UtilApp::GetLevel(int exp) {
    return format("Lv.{0}", LevelUpTable::GetLevel(exp));
}

// Counts levels, not experience: going from level 3 to level 5 gives 2, and two amounts within one
// level give 0.
int UtilApp::GetLevelDiffCount(int prevExp, int curExp) {
    return LevelUpTable::GetLevel(curExp) - LevelUpTable::GetLevel(prevExp);
}

bool UtilApp::IsLevelUp(int beforeExp, int nextExp) {
    return GetLevelDiffCount(beforeExp, nextExp) != 0;
}

float UtilApp::GetLevelRate(int userExp) {
    float rate = 0;
    // This overload writes the share into its second argument; the level that it returns is not
    // needed here.
    LevelUpTable::GetLevel(userExp, rate);
    return rate;
}

bool UtilApp::IsBotAvatarIndex(int avatarIndex) {
    return BotTable::GetBotByAvatarIndex(avatarIndex) != nullptr;
}

bool UtilApp::IsSentenceBasicAnswering(ContentsType contentsType) {
    return ContentsTable::GetAnsweringType(contentsType) == AnsweringType::Sentence;
}

bool UtilApp::IsVocaBasicAnswering(ContentsType contentsType) {
    return ContentsTable::GetAnsweringType(contentsType) == AnsweringType::VOCA;
}

QString UtilString::GenerateWrongAnswerColorfulString(const Card& card, AnswerLevel answerLevel,
                                                      const QStringList& userAnswers, const QString& wrongColorString) {
    QStringList chunks;
    // A card without examples for this level leaves the list of chunks empty, and the other
    // overload still runs.
    if (const QList<Card::Example>* examples = card.GetExampleList(answerLevel)) {
        for (const Card::Example& example : *examples)
            chunks.append(example.correctExample);
    }
    return GenerateWrongAnswerColorfulString(chunks, userAnswers, wrongColorString);
}

bool CheckUtil::IsBlankLetter(char32_t character) {
    return character == U'\u115F' || character == U'\u1160' || character == U'\u3164' || character == U'\uFFA0';
}

// The length counts UTF-16 units and is tested first, so the banned words are searched only for a
// nickname of fitting size. Spaces, punctuation and combining marks fail the last test, so "e"
// followed by a separate accent is refused while the single letter "é" passes.
bool CheckUtil::IsValidNickname(const QString& nickname) {
    constexpr qsizetype Shortest = 2;
    constexpr qsizetype Longest = 10;
    if (nickname.size() < Shortest || nickname.size() > Longest || BannedWordTable::IsExistBannedWord(nickname))
        return false;
    // Judged by whole characters, so that a letter beyond the first plane, which is two units, counts as a letter;
    // a lone half of a pair reads as the replacement character, which is none.
    return std::ranges::all_of(nickname.toUcs4(), [](char32_t character) {
        return (QChar::isLetter(character) || QChar::isDigit(character)) && !IsBlankLetter(character);
    });
}
