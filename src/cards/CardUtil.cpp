/*
 * Builds and checks answer lists for a card's sentence, with entry i matching chunk i at the given
 * level. The correct list is the base: the wrong and blank variants copy it and alter the places
 * that drawPlaces() draws, and the whole-list check compares against it. A blank is an empty
 * string, which the fullness test and the search for the next blank both look for.
 */
#include "cards/CardUtil.h"

#include "core/Random.h"
#include "tables/Card.h"

namespace CardUtil {
namespace {

QList<int> drawPlaces(const QStringList& answers, int count) {
    const int size = int(answers.size());
    // Asking for 5 places among 3 chunks is cut to 3, and a negative count to 0.
    return RandomUtil::RangeDiff(size, std::clamp(count, 0, size));
}

} // namespace

QStringList GenerateCorrectUserAnswer(const Card& card, AnswerLevel answerLevel) {
    QStringList answers;
    for (int place = 0; place < card.GetExampleCount(answerLevel); ++place)
        answers.append(card.GetExample(answerLevel, place)->correctExample);
    return answers;
}

QStringList GenerateWrongUserAnswer(const Card& card, AnswerLevel answerLevel, int wrongAnswerCount) {
    QStringList answers = GenerateCorrectUserAnswer(card, answerLevel);
    for (const int place : drawPlaces(answers, wrongAnswerCount)) {
        if (const QStringList& wrong = card.GetExample(answerLevel, place)->wrongExamples; !wrong.isEmpty())
            answers[place] = Random::pick(wrong);
    }
    return answers;
}

QStringList GenerateCorrectUserAnswerWithBlank(const Card& card, AnswerLevel answerLevel, int blankAnswerCount) {
    QStringList answers = GenerateCorrectUserAnswer(card, answerLevel);
    for (const int place : drawPlaces(answers, blankAnswerCount))
        answers[place].clear();
    return answers;
}

bool IsFullUserAnswer(const QStringList& userAnswers) {
    return !userAnswers.contains(QString());
}

int SetNextAnswerIndex(const QStringList& userAnswers, int curAnswerIndex) {
    // With blanks at 1 and 3, index 1 leads to 3, and index 3 finds none after it and goes round
    // to 1. The max() matters because indexOf() counts a negative start from the end.
    qsizetype blank = userAnswers.indexOf(QString(), std::max(0, curAnswerIndex + 1));
    if (blank < 0)
        blank = userAnswers.indexOf(QString());
    if (blank < 0)
        qDebug("Invalid NextAnswerIndex!!, CurAnswerIndex : %d", curAnswerIndex);
    return int(blank);
}

int GetWordCountInChunk(const QString& chunkText) {
    return int(chunkText.count(' ')) + 1;
}

bool IsCorrectUserAnswer(const Card& card, AnswerLevel level, const QStringList& userAnswers, int index) {
    const Card::Example* chunk = card.GetExample(level, index);
    return chunk && index < userAnswers.size() && chunk->correctExample == userAnswers[index];
}

bool IsCorrectUserAnswers(const Card& card, AnswerLevel level, const QStringList& userAnswers) {
    const QStringList correct = GenerateCorrectUserAnswer(card, level);
    // Surplus answers are cut off, while a list that is too short fails on its length.
    return userAnswers.mid(0, correct.size()) == correct;
}

QString GetSentenceFromList(const QStringList& userAnswers) {
    return userAnswers.join(' ');
}

} // namespace CardUtil
