/*
 * Completes at once as correct with no points, except as the last study step outside a challenge,
 * where the report's callback completes it.
 */
#include "lesson/steps/SkippedSpeaking.h"

#include "lesson/checking/CheckingReport.h"
#include "lesson/engine/LearningInfo.h"
#include "lesson/engine/LearningManager.h"

void SkippedSpeaking::Init() {
    StartLearning();
    if (LearningInfo::Instance().IsChallenge || !LearningManager::Instance().IsLastStudy())
        Complete(true, 0);
    else
        CheckingReport::sendLast(CheckingReport::of(*this), true, {this, [this] { Complete(true, 0); }});
}
