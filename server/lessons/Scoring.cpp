/*
 * Turns the answers of a finished lesson into scores, bonuses, experience and stars, and follows
 * the combo from one answer to the next. score() averages the points of the right answers by step,
 * adds the bonuses to the sum of these means, and derives experience from the total but stars from
 * the means alone. Nothing is stored here; callers keep the combo and the answers between calls.
 */
#include "server/lessons/Scoring.h"

#include "tables/progress/ComboRevivalTable.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace Server::Scoring {
namespace {

using ThPacket::Answering::MidCheckingReq;

constexpr int HalfScore = 50;
constexpr int PointsAfterMistake = 5;
constexpr int LostPerHelp = 10;
constexpr int LostPerSecond = 5;
constexpr int LeastTimePoints = 10;
constexpr int ThreeStars = 85;
constexpr int TwoStars = 60;
constexpr int SpeakingBonus = 10;
constexpr int UntranslatedBonus = 5;
constexpr int MaxBonus = 255;
constexpr double ComboBonusBase = 1.096;
constexpr int ScorePerExp = 10;
constexpr int LeastExp = 5;

/// Half for being right unaided and half for speed, as the result screen shows it. Speech is not timed.
int scoreOf(const MidCheckingReq& answer, bool followsMistake) {
    const int helps = answer.hintCount + answer.listenRepeatCount;
    const bool wasCorrected = followsMistake || answer.errorCheckCount > 1;
    const int accuracy = wasCorrected ? PointsAfterMistake : std::max(0, HalfScore - LostPerHelp * helps);
    const int seconds = answer.stepType == StudyStepType::Speaking ? 0 : std::max(0, answer.time / 1000);
    return accuracy + std::clamp(HalfScore + LeastTimePoints - LostPerSecond * seconds, LeastTimePoints, HalfScore);
}

int sum(const QList<int>& values) {
    return std::accumulate(values.begin(), values.end(), 0);
}

int mean(const QList<int>& values) {
    return values.isEmpty() ? 0 : sum(values) / static_cast<int>(values.size());
}

// Wrong answers earn nothing themselves, but cut the accuracy of the answer that comes next,
// whatever its step. A step without a right answer is missing from the map, not zero.
QMap<StudyStepType, int> stepScores(const Lesson& lesson) {
    QMap<StudyStepType, QList<int>> scores;
    bool followsMistake = false;
    for (const MidCheckingReq& answer : lesson.answers) {
        if (answer.correctAnswer)
            scores[answer.stepType].append(scoreOf(answer, followsMistake));
        followsMistake = !answer.correctAnswer;
    }

    QMap<StudyStepType, int> means;
    // A reported score can only lower the mean: a mean of 80 with 65 reported gives 65, with 95 it
    // stays 80. A missing report counts as 100, and a negative one as 0.
    for (const auto& [step, values] : scores.asKeyValueRange())
        means[step] = std::clamp(lesson.reportedScores.value(step, 2 * HalfScore), 0, mean(values));
    return means;
}

int stars(int score) {
    if (score >= ThreeStars)
        return 3;
    return score >= TwoStars ? 2 : 1;
}

bool countsCombo(RoomType room) {
    return room == RoomType::Classroom || room == RoomType::FriendRoom;
}

/// A percentage that grows with the logarithm of the combo: 25 at 10, and 50 at 100.
int comboBonus(const Lesson& lesson, int baseScore) {
    if (!countsCombo(lesson.room) || lesson.combo < 1)
        return 0;
    // A combo of 1 gives 0 percent, as its logarithm is 0; anything lower has returned above. With
    // a combo of 10, a base of 280 earns 280 * 25 / 100 = 70.
    const int percent = static_cast<int>(std::log(lesson.combo) / std::log(ComboBonusBase));
    return std::min(MaxBonus, baseScore * percent / 100);
}

bool isHardestSentence(const MidCheckingReq& answer) {
    return answer.stepType == StudyStepType::Sentence && answer.answerLevel == AnswerLevel::Level3;
}

} // namespace

Result score(const Lesson& lesson) {
    Result result{.stepScores = stepScores(lesson)};
    const int base = sum(result.stepScores.values());
    result.comboBonus = comboBonus(lesson, base);
    if (!lesson.sawTranslation && std::ranges::any_of(lesson.answers, isHardestSentence))
        result.difficultyBonus = UntranslatedBonus;
    if (result.stepScores.contains(StudyStepType::Speaking))
        result.speakingBonus = SpeakingBonus;
    result.score = base + result.comboBonus + result.difficultyBonus + result.speakingBonus;
    result.exp = std::max(LeastExp, result.score / ScorePerExp);

    // Works on a copy, because take() removes the listening step and result.stepScores must still
    // hold it. A lesson of listening alone leaves the copy empty, so its mean is 0 and the basic
    // stars are 1.
    QMap<StudyStepType, int> basic = result.stepScores;
    if (basic.contains(StudyStepType::Listening))
        result.listeningStars = stars(basic.take(StudyStepType::Listening));
    result.basicStars = stars(mean(basic.values()));
    return result;
}

int nextCombo(int combo, const MidCheckingReq& answer) {
    if (!countsCombo(answer.roomType) || answer.stepType == StudyStepType::Speaking)
        return combo;
    if (!answer.correctAnswer)
        return 0;
    // A right choice among given words leaves the combo as it was, while a wrong one has already
    // reset it to 0 above.
    const bool isWordChoice = answer.stepType == StudyStepType::Voca && answer.inputType == InputType::MultipleChoice;
    return isWordChoice ? combo : combo + 1;
}

// The table is looked up by the combo plus one, and a combo without a row costs 0.
int revivalPrice(int combo) {
    const auto row = ComboRevivalTable::GetRevivalInfo(combo + 1);
    return row ? row->needGoldKey : 0;
}

} // namespace Server::Scoring
