/*
 * Builds the row of word controls on a card and runs bulk changes, grading and taps over it.
 * Reset() empties the row, and buildLetters() or buildWords() then fills it. Each control's Index
 * ties it to the slots of the answer and to the positions in a grading. m_isSubmitted decides
 * whether a tap takes a piece back or asks for a hint.
 */
#include "lesson/questions/card/UIQuestionBase.h"

#include "core/StringExtension.h"

void UIQuestionBase::Reset(bool isResetInit) {
    if (isResetInit)
        UILearningBase::Reset();
    m_isSubmitted = IsCompletedPlayDirection = false;
    follow(nullptr);
    // The list is emptied before the controls are given up, so nothing that reads it meanwhile
    // meets one on its way out.
    for (QuestionWordControl* word : std::exchange(QuestionWordControlList, {}))
        destroyAtFrameEnd(word);
    emit wordsChanged();
}

void UIQuestionBase::buildLetters(const QString& text) {
    m_holdsLetters = true;
    for (const QChar letter : text)
        addWord(letter, {});
    emit wordsChanged();
}

void UIQuestionBase::buildWords(const QStringList& words) {
    m_holdsLetters = false;
    for (const QString& word : words)
        addWord(StringExtension::ToExampleText(word), StringExtension::ToLastSpecialCharacters(word));
    emit wordsChanged();
}

void UIQuestionBase::addWord(const QString& word, const QString& trailing) {
    // The size before the append becomes Index, so the third word gets 2 and Index equals the list
    // position.
    auto* control = new QuestionWordControl(word, trailing, static_cast<int>(QuestionWordControlList.size()), this);
    connect(control, &QuestionWordControl::tapped, this, [this, control] { onWordTapped(*control); });
    connect(control, &QuestionWordControl::changed, this, &UIQuestionBase::nextBlankChanged);
    QuestionWordControlList.append(control);
}

void UIQuestionBase::SetBlankExcludeHint() {
    for (QuestionWordControl* word : std::as_const(QuestionWordControlList)) {
        if (!word->answer().IsHint)
            word->SetText({}, false);
    }
}

void UIQuestionBase::showAllHints() {
    for (QuestionWordControl* word : std::as_const(QuestionWordControlList)) {
        if (word->IsEmpty())
            word->ShowHint();
    }
}

void UIQuestionBase::DeleteAllHint() {
    for (QuestionWordControl* word : std::as_const(QuestionWordControlList)) {
        if (word->IsEmpty())
            word->SetText({}, true);
    }
}

void UIQuestionBase::EnableCollider(bool on) {
    for (QuestionWordControl* word : std::as_const(QuestionWordControlList))
        word->SetCollider(on);
}

int UIQuestionBase::nextBlank() const {
    const auto blank = std::ranges::find_if(QuestionWordControlList, &QuestionWordControl::IsEmpty);
    return blank == QuestionWordControlList.end() ? -1 : (*blank)->Index;
}

// Given words count as right whatever the verdict. With incorrectIndex {1, 3} and correctAnswer
// {"a", "b"}, word 3 is found at place 1 and gets "b", while word 2 is not found and is marked
// right.
void UIQuestionBase::grade(QuestionWordControl& word, bool isAnswerRight, const Pieces& correctAnswer,
                           const Positions& incorrectIndex) {
    if (word.answer().IsHint) {
        word.SetCorrect(true);
        return;
    }
    // Without positions nothing tells a wrong word from a right one, so the words keep their
    // state.
    if (isAnswerRight || !incorrectIndex)
        return;

    const qsizetype place = incorrectIndex->indexOf(word.Index);
    word.SetCorrect(place < 0);
    if (!word.IsCorrect) {
        word.SetCorrectAnswer(correctAnswer ? correctAnswer->value(place) : QString());
        word.Check(true);
    }
}

void UIQuestionBase::onWordTapped(QuestionWordControl& word) {
    if (m_isSubmitted) {
        if (word.isGradedWrong() && !showWordHint(word.Index))
            word.Check(false);
    } else if (word.look() == QuestionWordControl::Look::Placed && Learning && IsEnableClick) {
        // The answer is copied, so the call does not depend on the word's own, which can change as
        // the piece is taken back.
        Learning->RemoveUserAnswer(AnswerInfo(word.answer()), word.Index);
    }
}
