#pragma once

#include "lesson/questions/card/UIQuestionBase.h"

/// The line that shows a word's reading above it. When the reading is what is spelled, it is the answer row.
class UIPronunciation : public UIQuestionBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
public:
    using UIQuestionBase::UIQuestionBase;

    /// Whether the card has a reading that differs from its word.
    bool Enable() const;

    /// Shows the reading as plain text, until SetBlankExcludeHint() turns it into blanks.
    void Init(LearningBase* learning) override;
    void CheckCorrect(const Pieces& correctAnswer, const Positions& incorrectIndex) override;

private:
    void CreatePinyin();
    Routine PlayCheckDirection(Pieces correctAnswer, Positions incorrectIndex);
    void onPiecePlaced(int slot) override;
    void onPieceTaken(int slot) override;
};
