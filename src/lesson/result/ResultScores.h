#pragma once

#include "protocol/Forward.h"

#include <QStringList>

class LearningBase;

/// The figures that the result screen shows.
namespace ResultScores {

/// One skill's scores, 1 being full.
struct Skill {
    StudyStepType step{};
    float own = 0;
    /// Of the other learners, or the learner's own where there is none.
    float average = 0;
};

/// Of the steps that the lesson had. Words count in a word-only course alone.
QList<Skill> skills(const QList<LearningBase*>& steps, const ThPacket::Answering::AnsweringResultAck& answer,
                    bool isWordOnly);
/// 0 for a skill that is not among them.
float ownScore(const QList<Skill>& skills, StudyStepType step);
/// How many seconds the bars' counting is heard.
float countingTime(const QList<Skill>& skills);

/// One message for each bonus won.
QStringList bonusTexts(const ThPacket::Answering::AnsweringResultAck& answer);

} // namespace ResultScores
