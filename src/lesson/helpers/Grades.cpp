/*
 * Turns scores and results into grades, points and medals, picks the cards of a quiz unit, and
 * chooses which word of a sentence is to be typed. The grade and point lookups use enum values as
 * array places, so the arrays and enums must keep the same order.
 */
#include "lesson/helpers/Grades.h"

#include "core/Random.h"
#include "core/StringExtension.h"
#include "model/UserCardProcessor.h"
#include "protocol/Challenge.h"
#include "tables/ContentsTable.h"
#include "tables/progress/ChallengeTable.h"

namespace LearningExtensions {

Grade GetGrade(int score) {
    constexpr std::array LowestScores{55, 63, 70, 78, 85, 92};
    // Counts the lowest scores that are not above the score: 54 gives 0, "F", while 55 gives 1,
    // "C", and 92 gives 6, "A+".
    return static_cast<Grade>(std::ranges::upper_bound(LowestScores, score) - LowestScores.begin());
}

QString ConvertGrade(Grade grade) {
    constexpr std::array Names{"F", "C", "C+", "B", "B+", "A", "A+"};
    return Names.at(static_cast<size_t>(grade));
}

int GetPoint(ResultType result) {
    constexpr std::array Points{0, 85, 90, 95, 100};
    return Points.at(static_cast<size_t>(result));
}

MedalType GetMedalType(const ThPacket::Challenge::ChallengeInfo& info) {
    const auto targets = ChallengeTable::GetChallengeInfo(info.challengeType);
    // Max stands for no medal, both here and when the bronze target is missed. The targets are
    // tried from gold down, so the best one reached wins.
    if (!targets)
        return MedalType::Max;
    if (info.progressValue >= targets->GoldCompleteValue)
        return MedalType::Gold;
    if (info.progressValue >= targets->SilverCompleteValue)
        return MedalType::Silver;
    return info.progressValue >= targets->BronzeCompleteValue ? MedalType::Bronze : MedalType::Max;
}

QList<BasicCardInfoPtr> GetQuizCards(ContentsType contentsType) {
    const int unitSize = ContentsTable::GetQuizCardCount(contentsType);
    const int studied = UserCardProcessor::GetObtainCardCount(contentsType, CardAttributeFlag::Study);
    // The division drops the unfinished unit: 25 studied cards in units of 10 give unit 2, cards
    // 11 to 20.
    return GetQuizCardsByUnit(contentsType, unitSize > 0 ? studied / unitSize : 0);
}

QList<BasicCardInfoPtr> GetQuizCardsByUnit(ContentsType contentsType, int unit) {
    const int unitSize = ContentsTable::GetQuizCardCount(contentsType);
    // Units count from 1. A short last unit is filled up from the one before: with 25 cards in
    // units of 10, unit 3 ends at 25 and covers 16 to 25.
    const int last = std::min(unit * unitSize, ContentsTable::GetTotalCardCount(contentsType));
    QList<BasicCardInfoPtr> cards;
    for (int index = last - unitSize + 1; index <= last; ++index) {
        if (const BasicCardInfoPtr card = UserCardProcessor::GetBasicCardInfo(contentsType, index))
            cards.append(card);
    }
    return cards;
}

} // namespace LearningExtensions

namespace TypingVocaExtention {
namespace {

// Compared with the bare lower-case word, so entries have no apostrophes. The empty entry rejects
// a word of which nothing is left.
constexpr std::array StopWords{"",         "if",      "do",      "does",  "dont",   "doesnt", "not",
                               "can",      "cant",    "will",    "shall", "should", "would",  "could",
                               "shouldnt", "wouldnt", "couldnt", "a",     "the",    "i"};

bool isEligible(const QString& word, int grade) {
    const auto isQuoteOrDigit = [](QChar character) {
        return character == '\'' || character == '"' || (character >= '0' && character <= '9');
    };
    const QString bare = StringExtension::RemoveSpecialCharacters(word).toLower();
    // The length is that of the raw word, punctuation included: grade 3 needs at least 4
    // characters, grades 0 and 1 at least 2.
    return word.size() > std::max(1, grade) && std::ranges::none_of(word, isQuoteOrDigit) &&
           std::ranges::find(StopWords, bare) == StopWords.end();
}

} // namespace

QStringList GetWords(const QString& sentence) {
    return sentence.split(u' ', Qt::SkipEmptyParts);
}

int GetVocaIndex(const QString& sentence, int grade) {
    const QStringList words = GetWords(sentence);
    // Each round without a match allows words one character shorter, until grade 0 has been tried.
    // The result is a place in GetWords() of the same sentence, or -1 if no word will do.
    for (; grade >= 0; --grade) {
        QList<int> places;
        for (int place = 0; place < words.size(); ++place) {
            if (isEligible(words[place], grade))
                places.append(place);
        }
        if (!places.isEmpty())
            return Random::pick(places);
    }
    return -1;
}

} // namespace TypingVocaExtention
