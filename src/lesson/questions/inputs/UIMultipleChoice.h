#pragma once

#include "lesson/questions/inputs/AnswerInput.h"

/// Three choices for one slot at a time: a word, its meaning, or the next chunk of a sentence.
class UIMultipleChoice : public AnswerInput {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
public:
    explicit UIMultipleChoice(QObject* parent = nullptr) : AnswerInput(parent) {}

    void Init(LearningBase* learning) override;
    void Hint(const QVariant& extraData) override;
    void CheckCorrect(const Pieces& correctAnswer, const Positions& incorrectIndex) override;
    void Undo() override { sheet()->take(sheet()->lastPlaced()); }

    /// For the end of an entry animation. In the tutorial the step then waits to give a hint unasked.
    Q_INVOKABLE void OnCompletedTween();

private:
    void CreateMultipleChoiceExamples(bool isFirst);
    QStringList choices() const;
    Routine lockWhileSliding();
    Routine announceWhenInPlace(bool isFirst);
    void onPiecePlaced(int slot) override;
    void onPieceTaken(int slot) override;

    Routine m_lock;
    Routine m_announcing;
};
