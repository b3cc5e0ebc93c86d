/*
 * Builds answers and wrong choices out of a card's examples, and compares them with what the
 * learner gave. Choices are drawn at random from the card's own wrong examples and then shuffled,
 * so the right one has no fixed place. The comparisons come in two degrees: those of whole texts
 * and lists of chunks clean both sides with ToExampleText() first, while those by character or
 * against a Card are exact.
 */
#include "lesson/questions/answer/AnswerHelpers.h"

#include "core/StringExtension.h"
#include "tables/UtilContents.h"

using StringExtension::ToExampleText;

namespace LearningExtensions {
namespace {

constexpr int WrongChoicesPerChunk = 2;

/// `count` entries from distinct places; none if there are not that many.
QStringList draw(const QStringList& pool, int count) {
    QStringList drawn;
    for (const int place : RandomUtil::RangeDiff(static_cast<int>(pool.size()), count))
        drawn.append(pool[place]);
    return drawn;
}

// Works on a copy, so the caller's list, often the card's own, keeps its order.
QStringList shuffled(QStringList list) {
    Shuffle(list);
    return list;
}

// Pools the wrong chunks of all the sentence's places. The same chunk may occur more than once.
QStringList wrongChunks(const Card& card, AnswerLevel answerLevel) {
    QStringList chunks;
    if (const auto* examples = card.GetExampleList(answerLevel)) {
        for (const Card::Example& example : *examples)
            chunks += example.wrongExamples;
    }
    return chunks;
}

QStringList drawWrongLetters(const Card& card, int count) {
    const QStringList source =
        UtilContents::IsOnlyVoca(card.contentsType) ? card.vocaWrongExamples : wrongChunks(card, AnswerLevel::Level1);
    QString letters = ToExampleText(StringExtension::RemoveSpecialCharacters(source.join(QString())));
    // A letter that the word contains could fill one of its blanks, so it is no wrong choice. For
    // "cat" with the wrong words "cup" and "bat", the letters u, p and b remain. A letter found
    // twice in the wrong words can also be drawn twice.
    letters.removeIf([&card](QChar letter) { return letter == u' ' || card.vocabulary.contains(letter); });
    return draw(characters(letters), count);
}

// Wrong chunks are compared with the correct ones without regard to case or sentence marks, so
// "The dog" is kept out where "the dog." is correct. Among themselves they need only differ
// exactly.
QStringList drawWrongChunks(const Card& card, AnswerLevel answerLevel, int count, const QStringList& correctList) {
    const auto plain = [](const QString& chunk) { return ToExampleText(chunk).toLower(); };
    QStringList avoided;
    std::ranges::transform(correctList, std::back_inserter(avoided), plain);

    QStringList drawn;
    // Shuffled before the choice, so that the first `count` that pass are a random pick.
    for (const QString& chunk : shuffled(wrongChunks(card, answerLevel))) {
        if (drawn.size() < count && !drawn.contains(chunk) && !avoided.contains(plain(chunk)))
            drawn.append(chunk);
    }
    return drawn;
}

bool has(const auto& list, int index) {
    return index >= 0 && index < list.size();
}

} // namespace

QStringList CreateCorrectUserAnswer(const Card& card, AnswerLevel answerLevel, bool isShuffle) {
    QStringList chunks;
    if (const auto* examples = card.GetExampleList(answerLevel)) {
        for (const Card::Example& example : *examples)
            chunks.append(example.correctExample);
    }
    return isShuffle ? shuffled(chunks) : chunks;
}

// Unshuffled, the right chunk comes first. An index without an example gives an empty list.
QStringList CreateExamples(const Card& card, int index, AnswerLevel answerLevel, bool isShuffle) {
    const Card::Example* example = card.GetExample(answerLevel, index);
    if (!example)
        return {};
    const QStringList choices =
        QStringList{example->correctExample} + draw(example->wrongExamples, WrongChoicesPerChunk);
    return isShuffle ? shuffled(choices) : choices;
}

// With a `count` of 4 and three wrong meanings there are four choices; with only two, draw() gives
// none and the meaning stands alone. Types other than VOCA get an empty list.
QStringList CreateMeaningExamples(const Card& card, AnsweringType type, int count) {
    if (type != AnsweringType::VOCA)
        return {};
    return shuffled(QStringList{card.vocaInterpret} + draw(card.vocaMeaningWrongExamples, count - 1));
}

QStringList CreateVocaExamples(const Card& card, int count) {
    return shuffled(QStringList{card.vocabulary} + draw(card.vocaWrongExamples, count - 1));
}

// `answerLevel` and `correctList` play no part for VOCA.
QStringList CreateWrongExamples(const Card& card, AnsweringType type, AnswerLevel answerLevel, int count,
                                const QStringList& correctList) {
    return shuffled(type == AnsweringType::VOCA ? drawWrongLetters(card, count)
                                                : drawWrongChunks(card, answerLevel, count, correctList));
}

bool IsCorrect(const QString& answer, const QString& userAnswer) {
    return ToExampleText(answer) == ToExampleText(userAnswer);
}

bool IsCorrect(const QString& answer, const QString& userAnswer, int index) {
    return has(answer, index) && has(userAnswer, index) && answer[index] == userAnswer[index];
}

bool IsCorrect(const QString& answer, const QStringList& userAnswer) {
    return characters(answer) == userAnswer;
}

// The lengths must agree before any position can be right: for "cat", the entries "c" and "a" fail
// even at index 0. That also makes one range check enough for both.
bool IsCorrect(const QString& answer, const QStringList& userAnswer, int index) {
    return answer.size() == userAnswer.size() && has(answer, index) && userAnswer[index] == answer[index];
}

// Goes by the length of `answer`: missing entries make it false, surplus ones are ignored, and an
// empty `answer` is always met.
bool IsCorrect(const QStringList& answer, const QStringList& userAnswer) {
    for (int index = 0; index < answer.size(); ++index) {
        if (!IsCorrect(answer, userAnswer, index))
            return false;
    }
    return true;
}

bool IsCorrect(const QStringList& answer, const QStringList& userAnswer, int index) {
    return has(answer, index) && has(userAnswer, index) && IsCorrect(answer[index], userAnswer[index]);
}

// Entries past the card's last chunk are ignored: with three chunks and five entries, the first
// three decide. Too few entries never match.
bool IsCorrect(const Card& card, AnswerLevel answerLevel, const QStringList& userAnswer) {
    const QStringList chunks = CreateCorrectUserAnswer(card, answerLevel, false);
    return userAnswer.mid(0, chunks.size()) == chunks;
}

// Unlike the form for two lists, this one makes a missing full stop a mistake.
bool IsCorrect(const Card& card, AnswerLevel answerLevel, const QStringList& userAnswer, int index) {
    const Card::Example* example = card.GetExample(answerLevel, index);
    return example && has(userAnswer, index) && example->correctExample == userAnswer[index];
}

// Empty answers stay in as empty texts, so that an index means the same place in both lists.
QStringList textsOf(const QList<AnswerInfo>& answers) {
    QStringList texts;
    std::ranges::transform(answers, std::back_inserter(texts), &AnswerInfo::Answer);
    return texts;
}

// An entry is one QChar, so a character outside the basic plane takes two.
QStringList characters(const QString& text) {
    return {text.begin(), text.end()};
}

QString Shuffle(QString text) {
    Random::shuffle(text);
    return text;
}

} // namespace LearningExtensions
