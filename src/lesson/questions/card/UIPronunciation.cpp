/*
 * Builds the row for a card's reading and keeps it in step with the answer sheet, whose slot
 * numbers serve as indexes into the row. Grading colours the row in one go and then holds the
 * completion flag back for half a second.
 */
#include "lesson/questions/card/UIPronunciation.h"

bool UIPronunciation::Enable() const {
    const auto card = subject().card;
    // A reading equal to the word would show the same text twice, so it counts as none.
    return card && !card->vocaPronunciation.isEmpty() && card->vocaPronunciation != card->vocabulary;
}

void UIPronunciation::Init(LearningBase* learning) {
    // An existing row is kept, so a repeated Init() does not build a second one over it.
    if (Enable() && QuestionWordControlList.isEmpty())
        CreatePinyin();
    UIQuestionBase::Init(learning);
}

void UIPronunciation::CreatePinyin() {
    // Without stray spaces the split yields no empty parts, which would count towards the limit of
    // two words.
    const QString reading = subject().card->vocaPronunciation.simplified();
    const QStringList parts = reading.split(u' ');
    if (parts.size() > 2)
        buildWords(parts);
    else
        buildLetters(reading);
}

void UIPronunciation::onPiecePlaced(int slot) {
    // A slot outside the row gives null and is passed over.
    if (QuestionWordControl* word = QuestionWordControlList.value(slot))
        word->SetText(sheet()->at(slot), false);
}

void UIPronunciation::onPieceTaken(int slot) {
    // A wrong letter that a hint has replaced leaves the hint showing; any other removal uses the hint up.
    if (QuestionWordControl* word = QuestionWordControlList.value(slot))
        word->SetText({}, !word->IsShowHint());
}

void UIPronunciation::CheckCorrect(const Pieces& correctAnswer, const Positions& incorrectIndex) {
    m_isSubmitted = true;
    PlayCheckDirection(correctAnswer, incorrectIndex);
}

Routine UIPronunciation::PlayCheckDirection(Pieces correctAnswer, Positions incorrectIndex) {
    const bool isRight = Learning->IsCorrect();
    for (QuestionWordControl* word : std::as_const(QuestionWordControlList))
        grade(*word, isRight, correctAnswer, incorrectIndex);
    if (isRight)
        emit stamped();
    co_await seconds(0.5);
    IsCompletedPlayDirection = true;
}
