#pragma once

#include "lesson/engine/LearningBase.h"

struct LearningInfo;

/// One step of a lesson, before it is made. Word, sentence and listening questions get a checking step each.
struct PlannedStep {
    bool isQuestion() const;
    /// Whether its time is measured.
    bool isMainStep() const { return isQuestion() || step == StudyStepType::Speaking; }

    StudyStepType step{};
    InputType input{};
    AnsweringType answering{};
    bool isStepFlag = true;
    StepData data{};
};

/// Which steps teach a card.
namespace LessonPlan {

enum class Kind { FirstStudy, KnownFriendCard, Challenge, Review };

Kind kindOf(const LearningInfo& info);
/// By the room, the course, the edition, the study settings and the learner's progress. The last is the result.
QList<PlannedStep> steps(const LearningInfo& info);

} // namespace LessonPlan
