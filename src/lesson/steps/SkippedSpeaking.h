#pragma once

#include "lesson/engine/LearningBase.h"

/// Takes the speaking step's place where there is no speaking: it asks for the result that the step would have.
class SkippedSpeaking : public LearningBase {
    Q_OBJECT
public:
    using LearningBase::LearningBase;

    void Init() override;
    int GetLearningPoint() const override { return 0; }
    int GetLearningTimePoint() const override { return 0; }
};
