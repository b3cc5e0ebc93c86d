#pragma once

#include "lesson/questions/steps/AnswerStep.h"

/// A step in which the card's sentence is rebuilt from its chunks.
class ChunkStep : public AnswerStep {
    Q_OBJECT
public:
    using AnswerStep::AnswerStep;

    bool EnableHint() const override;
    void Undo() override;

protected:
    /// Opens the question card with a blank for each chunk of that level, and then the input.
    void openChunks(::AnswerLevel level);
    /// The chunks that are filled in for the learner.
    virtual QList<int> chooseGivenChunks(const QStringList& /*chunks*/) const { return {}; }

    void setChunkParameters(bool isShowCorrect);
    /// Tells the server what a right answer has earned.
    void reportScore();
};
