/*
 * Turns a tally of right answers and time left into a whole score, and a score into a grade with
 * its label.
 */
#include "exam/ExamScore.h"

#include <algorithm>
#include <cmath>

namespace {

constexpr int Thresholds[] = {55, 63, 70, 78, 85, 93};
constexpr float SecondsForFullBonus = 0.25F;

} // namespace

Grade ExamGrade::of(int score) {
    // Relies on the thresholds rising in step with the enum: 78 reaches four of them, which gives
    // Bp.
    const auto passed = std::ranges::count_if(Thresholds, [score](int threshold) { return score >= threshold; });
    return static_cast<Grade>(passed);
}

QString ExamGrade::name(Grade grade) {
    return QString::fromLatin1(QMetaEnum::fromType<Grade>().valueToKey(int(grade))).replace('p', '+');
}

int examScore(const ExamTally& tally) {
#pragma clang fp contract(off)
    const int questions = tally.listening + tally.others;
    const int rightCount = tally.listeningRight + tally.othersRight;
    // Keeps the divisions below from a zero count, and gives time left no points when nothing is
    // right.
    if (questions == 0 || rightCount == 0)
        return 0;
    const int weight = tally.others + 2 * tally.listening;
    // With 3 listening and 7 other questions the weight is 13 and a point 6.66, so the pool is
    // 13.42; all right with 20 s left gives 93.
    const float share = 100.0F / float(weight + 2);
    const float hundredfold = share * 100.0F;
    const float point = std::floor(hundredfold) / 100.0F;
    const float perQuestion = float(std::max(tally.secondsLeft, 0)) / float(questions);
    const float timeFactor = std::min(1.0F, perQuestion * SecondsForFullBonus);
    const float allPoints = point * float(weight);
    const float pool = 100.0F - allPoints;
    const float bonus = pool * timeFactor;
    const float earned = point * float(tally.othersRight + 2 * tally.listeningRight);
    const float raw = std::clamp(bonus + earned, 0.0F, 100.0F);
    return static_cast<int>(raw);
}
