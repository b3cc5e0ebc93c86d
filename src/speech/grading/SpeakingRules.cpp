/*
 * Turns accuracy, grades and pass statistics into the grades, points and leniency of a speaking
 * exercise. The functions share no state of their own, so their order is free; testModeScores
 * alone runs a comparison and draws random numbers.
 */
#include "speech/grading/SpeakingRules.h"

#include "core/Format.h"
#include "core/Random.h"
#include "core/StringExtension.h"
#include "speech/grading/STTComparison.h"

ResultType SpeakingData::ResultType(int passScore) const {
    // The pass mark is tested first and so can cut off grades: with a passScore of 85, an accuracy
    // of 82 fails although it lies in the range of Good.
    if (!ScoreResult || ScoreResult->AccuracyScore() < float(passScore))
        return ResultType::Fail;
    const float accuracy = ScoreResult->AccuracyScore();
    if (accuracy >= 95)
        return ResultType::Perfect;
    if (accuracy >= 90)
        return ResultType::Great;
    return accuracy >= 80 ? ResultType::Good : ResultType::Ok;
}

QString SpeakingData::ToString() const {
    return format("{0} {1} {2}", CardIndex, ConversationStep, AudioClip ? AudioClip->name : QString());
}

namespace SpeakingRules {

int GetResultScore(ResultType type) {
    switch (type) {
    case ResultType::Perfect: return 100;
    case ResultType::Great: return 95;
    case ResultType::Good: return 90;
    default: return 85;
    }
}

int GetLearningPoint(const Attempt& attempt) {
    constexpr int FirstTryBonus = 2;
    if (attempt.isSkipped)
        return 0;
    // Comes before the grade is looked at: an accuracy of 87.9 gives 87 points, without a bonus,
    // even if the grade is Fail.
    if (attempt.isAssessedByServer)
        return int(std::clamp(attempt.accuracy, 0.0f, 100.0f));
    if (attempt.grade == ResultType::Fail)
        return 0;
    const bool isFirstTry = attempt.RepeatSoundCount + attempt.IncorrectCount == 0;
    return GetResultScore(attempt.grade) + (isFirstTry ? FirstTryBonus : 0);
}

double correctionFactor(int successRate, int standardRate) {
    constexpr float c_MaxCorrectFactor = 0.3f; // In effect the least leniency that is ever given.
    constexpr int SignificantDigits = 7;
    const float shortfall = successRate == 0 ? 0 : float(standardRate) / float(successRate);
    if (shortfall <= 1)
        return 0;
    // A standard of 80 against a success rate of 20 gives 4, hence 0.4; against 50 it gives 1.6,
    // and 0.16 is raised to 0.3. Going through seven digits of text yields the double 0.3 rather
    // than the float's 0.3000000119.
    return QString::number(std::max(shortfall * 0.1f, c_MaxCorrectFactor), 'g', SignificantDigits).toDouble();
}

Speech::ScoreResult testModeScores(ResultType forcedGrade, const QString& sentence) {
    STTComparison comparison;
    if (forcedGrade != ResultType::Fail) {
        const QString text = StringExtension::RemoveSlash(sentence);
        comparison.Comparison2(text, text, 0);
    }
    for (Speech::WordsItem& word : comparison.ScoreResult.NBest.first().Words)
        word.AccuracyScore = float(Random::range(0, 101));
    return comparison.ScoreResult;
}

} // namespace SpeakingRules
