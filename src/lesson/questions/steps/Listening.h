#pragma once

#include "lesson/questions/steps/ChunkStep.h"

/// Plays the card's sentence without showing it or its meaning, and then offers its chunks.
class Listening : public ChunkStep {
    Q_OBJECT
public:
    using ChunkStep::ChunkStep;

    void Init() override;
    void Undo() override;
    void Guide() override;
    bool HasGuide() const override { return true; }
    void SetTitle() override;

private:
    void OnCompletedPlaySound();
    void showOptions() override;
    void onChecked(bool isShowCorrect) override;
};
