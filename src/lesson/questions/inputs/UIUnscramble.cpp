/*
 * Deals the chunks the sheet still lacks, with wrong ones mixed in for a normal Level2 sentence,
 * and hints at the next one due.
 */
#include "lesson/questions/inputs/UIUnscramble.h"

#include "lesson/questions/answer/AnswerHelpers.h"

namespace {

constexpr int WrongChipCount = 3;

} // namespace

void UIUnscramble::InitUnscramble() {
    const QuestionSubject question = subject();
    QStringList chunks = sheet()->missing();
    if (servesStep(StudyStepType::Sentence) && Learning->AnswerLevel == AnswerLevel::Level2 &&
        question.difficulty == AnsweringDifficulty::Normal) {
        // Added before the shuffle, so their place does not give them away.
        chunks += LearningExtensions::CreateWrongExamples(*question.card, AnsweringType::Sentence, AnswerLevel::Level2,
                                                          WrongChipCount, chunks);
    }
    LearningExtensions::Shuffle(chunks);
    deal(chunks, true);
    PlayStartAnimation(true);
}

void UIUnscramble::Hint(const QVariant&) {
    // Called at any difficulty, since it also corrects the sheet and fills in the card's blank;
    // only the chip's highlight is reserved for easy sentences.
    ExampleControl* chip = hintNextChunk();
    if (chip && servesStep(StudyStepType::Sentence) && subject().difficulty == AnsweringDifficulty::Easy)
        chip->HintEffect(true);
}
