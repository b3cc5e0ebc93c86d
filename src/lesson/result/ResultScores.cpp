/*
 * Turns the lesson's steps and the server's answer into the figures for the result screen. The
 * list made by skills is the base: ownScore looks a score up in it, and countingTime derives the
 * length of the counting sound from it. Nothing is kept between calls.
 */
#include "lesson/result/ResultScores.h"

#include "core/Format.h"
#include "lesson/engine/LearningBase.h"
#include "protocol/Answering.h"
#include "tables/StringTable.h"

using ThPacket::Answering::AnsweringResultAck;
using enum StudyStepType;

namespace {

// A float, so that dividing a whole score by it keeps the fraction: 85 becomes 0.85.
constexpr float FullScore = 100;

/// Nothing if the lesson had no such step.
std::optional<int> meanScore(const QList<LearningBase*>& steps, StudyStepType kind) {
    int sum = 0;
    int count = 0;
    for (const LearningBase* step : steps) {
        if (step->Step != kind)
            continue;
        // A step's score is its points plus its time points. The mean is cut to a whole number: 85
        // and 90 give 175 / 2 = 87.
        sum += step->GetLearningPoint() + step->GetLearningTimePoint();
        ++count;
    }
    return count == 0 ? std::nullopt : std::optional(sum / count);
}

} // namespace

QList<ResultScores::Skill> ResultScores::skills(const QList<LearningBase*>& steps, const AnsweringResultAck& answer,
                                                bool isWordOnly) {
    QList<Skill> result;
    // Adds nothing for a kind that the lesson didn't have. An average of 0 means there is none,
    // and the learner's own score takes its place.
    const auto add = [&](StudyStepType kind, int average) {
        if (const std::optional<int> own = meanScore(steps, kind))
            result.append({kind, float(*own) / FullScore, float(average == 0 ? *own : average) / FullScore});
    };
    if (isWordOnly)
        add(Voca, answer.avgVocaScore);
    // The order of these calls is the order of the skills in the list.
    add(Sentence, answer.avgSentenceScore);
    add(Listening, answer.avgListeningScore);
    add(Speaking, answer.avgSpeakingScore);
    return result;
}

float ResultScores::ownScore(const QList<Skill>& skills, StudyStepType step) {
    const auto found = std::ranges::find(skills, step, &Skill::step);
    return found == skills.end() ? 0 : found->own;
}

// The time follows a score, less 0.2, but is at least 0.1. A sentence score of 0.9 above a
// speaking score of 0.7 gives 0.7 seconds; an empty list gives 0.1.
float ResultScores::countingTime(const QList<Skill>& skills) {
    constexpr float EarlyEnd = 0.2f;
    constexpr float Shortest = 0.1f;
    const float sentence = ownScore(skills, Sentence);
    const float speaking = ownScore(skills, Speaking);
    const float filling = sentence > speaking ? sentence : std::max(speaking, ownScore(skills, Listening));
    return std::max(filling - EarlyEnd, Shortest);
}

QStringList ResultScores::bonusTexts(const AnsweringResultAck& answer) {
    QStringList texts;
    // A bonus of 0 gets no text, so the list may be empty.
    const auto add = [&](int bonus, const QString& pattern) {
        if (bonus != 0)
            texts.append(format(pattern, bonus));
    };
    add(answer.takeDifficultyBonusScore, StringTable::GetString("bonus_difficult"));
    add(answer.takePlusPackBonusScore, StringTable::GetString("bonus_buff"));
    add(answer.takeSpeakingBonusScore, StringTable::GetString("bonus_speaking"));
    // The placeholder is appended here: a bonus of 5 ends the text with " +5".
    add(answer.takeFastFriendBonusScore, StringTable::GetString("msg_fastreply") + " +{0}");
    add(answer.takeStudyGroupBonusScore, StringTable::GetString("bonus_studygroup"));
    add(answer.takeComboBonusScore, StringTable::GetString("bonus_combo"));
    return texts;
}
