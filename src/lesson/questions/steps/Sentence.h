#pragma once

#include "lesson/questions/steps/ChunkStep.h"

/// Asks for the card's sentence, given its meaning. Battles ask their questions with it too.
class Sentence : public ChunkStep {
    Q_OBJECT
public:
    using ChunkStep::ChunkStep;

    void Init() override;
    void Guide() override;
    bool HasGuide() const override { return true; }
    void SetTitle() override;

private:
    QList<int> chooseGivenChunks(const QStringList& chunks) const override;
    void showOptions() override;
    void onChecked(bool isShowCorrect) override;
    void offerBonusInterpretation();
    void revealInterpretation();
    void reportTutorialCheck();

    bool m_IsClickedInterpretation = false;
    bool m_First = true;
};
