/*
 * Deals the missing chunks on Init() and marks a button as right once its piece lands in the
 * proper slot.
 */
#include "lesson/questions/inputs/UIVerticalUnscramble.h"

#include "lesson/questions/answer/AnswerHelpers.h"

void UIVerticalUnscramble::Init(LearningBase* learning) {
    AnswerInput::Init(learning);
    QStringList chunks = sheet()->missing();
    LearningExtensions::Shuffle(chunks);
    deal(chunks, true);
    PlayStartAnimation(true);
}

void UIVerticalUnscramble::Hint(const QVariant&) {
    if (ExampleControl* button = hintNextChunk())
        button->HintEffect(true);
}

void UIVerticalUnscramble::onPiecePlaced(int slot) {
    // Relies on OnClickExample() having noted the button before the piece is placed; a slot
    // without one is passed over.
    if (ExampleControl* button = m_sources.value(slot); button && sheet()->isRight(slot))
        button->approve();
}
