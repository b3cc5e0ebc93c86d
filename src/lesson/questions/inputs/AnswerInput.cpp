/*
 * Deals pieces onto a pool of buttons and carries taps to the step. OnClickExample() notes in
 * m_sources which button fills the slot and then gives the step the piece. When the sheet gives a
 * piece up, onPieceTaken() finds that button again and releases it.
 */
#include "lesson/questions/inputs/AnswerInput.h"

#include "lesson/questions/card/UIQuestionBase.h"

AnswerInput::AnswerInput(QObject* parent, ExampleControl::Kind kind) : QuestionScreen(parent), m_kind(kind) {}

void AnswerInput::Init(LearningBase* learning) {
    // Delayed work from the last question must not reach into the new one.
    stopRoutines(this);
    RemoveExamples();
    QuestionScreen::Init(learning);
    EnableClick(true);
}

void AnswerInput::RemoveExamples() {
    deal({}, false);
}

// The pool only grows: after five pieces, a deal of three sets up buttons 0 to 2 anew and hides 3
// and 4.
void AnswerInput::deal(const QStringList& pieces, bool isShowAnswer) {
    if (ExampleControlArray.size() < pieces.size()) {
        while (ExampleControlArray.size() < pieces.size())
            ExampleControlArray.append(new ExampleControl(m_kind, *this, this));
        emit examplesChanged();
    }
    for (qsizetype index = 0; index < ExampleControlArray.size(); ++index) {
        if (index < pieces.size())
            ExampleControlArray[index]->Init(pieces[index], isShowAnswer);
        else
            ExampleControlArray[index]->hide();
    }
    m_sources.clear();
    IsShowHint = false;
}

Routine AnswerInput::PlayStartAnimation(bool isFirst) {
    owner().onProgress();
    emit entered(isFirst);
    return QuestionScreen::PlayStartAnimation(isFirst);
}

void AnswerInput::EnableClick(bool on) {
    IsEnableClick = on;
    emit enableClickChanged();
}

void AnswerInput::OnClickExample(ExampleControl& example) {
    if (!Learning || !sheet() || sheet()->isFull()) {
        // A toggle already shows itself as used, so a tap that cannot be placed has to release it.
        example.OnClicked(false);
        return;
    }
    if (speaks())
        owner().speak(example.text());
    owner().onProgress();
    HideAllHintEffect();
    // Noted before the step places the piece: afterwards firstOpen() has moved on, and
    // onPiecePlaced() may look the button up.
    m_sources.insert(sheet()->firstOpen(), &example);
    // The copy matters, because placing a piece can deal new choices and overwrite this button's
    // answer while the call is still running.
    Learning->InsertUserAnswer(AnswerInfo(example.answer()));
}

void AnswerInput::onPieceTaken(int slot) {
    // A slot without a noted button gives null. OnClicked() does not tell the owner, so the
    // release is not taken for a tap.
    if (ExampleControl* source = m_sources.take(slot))
        source->OnClicked(false);
    HideAllHintEffect();
    owner().onProgress();
}

void AnswerInput::onExampleHinted(ExampleControl& example) {
    const bool isHardSentence =
        servesStep(StudyStepType::Sentence) && subject().difficulty == AnsweringDifficulty::Normal;
    if (speaks() && !isHardSentence)
        owner().speak(example.text());
}

// Saying a word's choices aloud would give it away.
bool AnswerInput::speaks() const {
    return m_kind == ExampleControl::Kind::Spelling || !servesStep(StudyStepType::Voca);
}

void AnswerInput::HideAllHintEffect() {
    for (ExampleControl* example : std::as_const(ExampleControlArray))
        example->HintEffect(false);
    IsShowHint = false;
}

ExampleControl* AnswerInput::findUnused(const QString& piece) const {
    // Skipping used buttons lets equal pieces be served one after the other.
    const auto found = std::ranges::find_if(ExampleControlArray, [&piece](const ExampleControl* example) {
        return example->isShown() && !example->isClicked() && example->answer().Answer == piece;
    });
    return found == ExampleControlArray.end() ? nullptr : *found;
}

ExampleControl* AnswerInput::hintNextChunk() {
    const int slot = sheet()->firstUnsolved();
    if (slot == AnswerSheet::NoSlot)
        return nullptr;
    // If slots 0 to 3 are filled and 1 is the first wrong one, 1 to 3 are emptied. Their buttons
    // come free, so the piece for slot 1 is found below even if it sat in slot 2.
    if (sheet()->isPlaced(slot))
        sheet()->takeFrom(slot);
    card().QuestionWordControlList[slot]->ShowHint();

    ExampleControl* example = findUnused(sheet()->expected(slot));
    // Set last, because taking pieces back clears it through HideAllHintEffect().
    IsShowHint = example != nullptr;
    return example;
}

void AnswerInput::CheckCorrect(const Pieces& correctAnswer, const Positions& incorrectIndex) {
    card().CheckCorrect(correctAnswer, incorrectIndex);
}

void AnswerInput::Pass() {
    // These are real taps, so they do nothing while clicks are disabled; a piece with no free
    // button is skipped.
    for (const QString& piece : sheet()->missing()) {
        if (ExampleControl* example = findUnused(piece))
            example->OnClickExample();
    }
}
