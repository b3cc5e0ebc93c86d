#pragma once

#include "core/AudioClip.h"
#include "hearing/ResultType.h"
#include "hearing/ScoreResult.h"

/// One spoken line of a conversation, kept for the challenge's result.
struct SpeakingData {
    int ConversationStep = 0;
    int CardIndex = 0;
    AudioClipPtr AudioClip;
    std::optional<Speech::ScoreResult> ScoreResult;
    std::optional<Speech::ScoreResult> NativeResult;

    /// The line's grade. `passScore` is the remote setting PRON_SCORE.
    ::ResultType ResultType(int passScore) const;
    QString ToString() const;
};

/// The numbers of the speaking step.
namespace SpeakingRules {

struct Attempt {
    ResultType grade = ResultType::Fail;
    bool isSkipped = false;
    bool isAssessedByServer = false;
    float accuracy = 0; ///< The overall accuracy; 0 without scores.
    int RepeatSoundCount = 0;
    int IncorrectCount = 0;
};

int GetResultScore(ResultType type);
int GetLearningPoint(const Attempt& attempt);

/// The leniency for a sentence that learners pass less often than they should, from the server's statistics.
double correctionFactor(int successRate, int standardRate);

/// For development runs that force a grade: a score record to go with it, with random word scores.
Speech::ScoreResult testModeScores(ResultType forcedGrade, const QString& sentence);

} // namespace SpeakingRules
