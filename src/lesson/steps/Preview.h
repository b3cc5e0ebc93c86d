#pragma once

#include "lesson/engine/LearningBase.h"

/// Shows the word, or the sentence, that the next questions ask for, and reads it out once.
class Preview : public LearningBase {
    Q_OBJECT
public:
    using LearningBase::LearningBase;

    void Init() override;
    void SetTitle() override;

private:
    void OnFinishedPlayAudio();
};
