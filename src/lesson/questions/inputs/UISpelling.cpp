#include "lesson/questions/inputs/UISpelling.h"

#include "lesson/questions/answer/AnswerHelpers.h"
#include "lesson/questions/card/UIQuestionBase.h"
#include "model/HapticManager.h"
#include "model/TutorialController.h"
#include "tables/UtilContents.h"

namespace {

constexpr double EasyHintDelay = 0.1;
constexpr double HintStepTime = 0.05;
constexpr double TutorialHintDelay = 2;

} // namespace

void UISpelling::SetExample(QStringList pieces, UIQuestionBase& row) {
    m_row = &row;
    LearningExtensions::Shuffle(pieces);
    deal(pieces, false);
    setCanSwitch(UtilContents::IsOnlyVoca(subject().card->contentsType));
    PlayStartAnimation(true);
    OnCompletedTween();
    HapticManager::Execute();
    if (subject().difficulty == AnsweringDifficulty::Easy)
        after(this, EasyHintDelay, [this] { m_row->showAllHints(); });
}

// The tutorial holds the hint's invitation back, but it may be over by the time the learner hesitates.
void UISpelling::OnCompletedTween() {
    if (isTutorial() && sheet()->kind() == AnswerSheet::Kind::KoreanLetters)
        after(this, TutorialHintDelay, [this] { owner().onProgress(); });
}

QList<ExampleControl*> UISpelling::ShiftLeft(QList<ExampleControl*> tiles) {
    if (!tiles.isEmpty())
        tiles.move(0, tiles.size() - 1);
    return tiles;
}

void UISpelling::HideSpelling() {
    stopRoutines(this);
    RemoveExamples();
    setCanSwitch(false);
}

void UISpelling::setCanSwitch(bool canSwitch) {
    m_canSwitch = canSwitch;
    emit canSwitchChanged();
}

void UISpelling::OnClickExample(ExampleControl& tile) {
    if (tile.isClicked())
        AnswerInput::OnClickExample(tile);
    else
        takeBack(tile);
}

// Of equal letters the last one leaves the word, yet the tile that comes free is the one that was tapped.
void UISpelling::takeBack(ExampleControl& tile) {
    const int ownSlot = m_sources.key(&tile, AnswerSheet::NoSlot);
    if (ownSlot == AnswerSheet::NoSlot)
        return;
    const int lastSlot = sheet()->lastPlaced(tile.answer().Answer);
    m_sources[ownSlot] = m_sources.value(lastSlot);
    m_sources[lastSlot] = &tile;
    Learning->RemoveUserAnswer(tile.answer(), AnswerSheet::NoSlot);
}

void UISpelling::CheckCorrect(const Pieces& correctAnswer, const Positions& incorrectIndex) {
    AnswerInput::CheckCorrect(correctAnswer, incorrectIndex);
    // The letters of a reading are not the card's to mark.
    if (incorrectIndex && m_row && m_row != &card())
        m_row->CheckCorrect(correctAnswer, incorrectIndex);
}

void UISpelling::Hint(const QVariant&) {
    if (!IsActive() || !m_row)
        return;
    if (subject().difficulty == AnsweringDifficulty::Normal)
        PlayHintDirection();
    else
        PlayHintEasyDirection();
}

// Reveals the whole word, blank by blank, taking wrong letters back on the way.
Routine UISpelling::PlayHintDirection() {
    const bool composes = sheet()->kind() == AnswerSheet::Kind::KoreanLetters;
    if (composes)
        sheet()->take(sheet()->firstUnsolved());

    for (int index = 0; IsActive() && index < m_row->QuestionWordControlList.size(); ++index) {
        QuestionWordControl& blank = *m_row->QuestionWordControlList[index];
        if (blank.answer().IsHint)
            continue;
        if (!blank.ShowHint() && !composes)
            sheet()->take(index);
        co_await seconds(HintStepTime);
    }
}

// Takes wrong letters back, and points at the tile that comes next.
void UISpelling::PlayHintEasyDirection() {
    for (int slot = 0; slot < sheet()->size(); ++slot) {
        if (!sheet()->isRight(slot))
            sheet()->take(slot);
    }
    if (ExampleControl* tile = findUnused(sheet()->expected(sheet()->firstOpen())))
        tile->HintEffect(true);
}
