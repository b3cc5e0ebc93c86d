/*
 * Checks the exam's scoring in two tables: tallies of right answers and seconds left against a
 * score of up to 100, and scores against their grade names.
 */
#include "exam/ExamScore.h"

#include <gtest/gtest.h>

namespace {

struct Case {
    ExamTally tally;
    int score;
};

TEST(ExamScore, WeighsListeningTwiceAndRewardsTimeLeft) {
    // A paper with everything right gives 92 with no time left, 96 with 40 seconds and 100 with
    // 80; 200 seconds earn no more than 80. Half of everything right at 40 seconds gives 46 + 4 =
    // 50.
    const Case cases[] = {
        {{.listening = 6, .listeningRight = 6, .others = 14, .othersRight = 14, .secondsLeft = 80}, 100},
        {{.listening = 6, .listeningRight = 6, .others = 14, .othersRight = 14, .secondsLeft = 200}, 100},
        {{.listening = 6, .listeningRight = 6, .others = 14, .othersRight = 14, .secondsLeft = 40}, 96},
        {{.listening = 6, .listeningRight = 6, .others = 14, .othersRight = 14, .secondsLeft = 0}, 92},
        {{.listening = 6, .listeningRight = 3, .others = 14, .othersRight = 7, .secondsLeft = 40}, 50},
        // Time left earns nothing without a right answer, and an empty paper scores nothing.
        {{.listening = 6, .listeningRight = 0, .others = 14, .othersRight = 0, .secondsLeft = 80}, 0},
        {{.secondsLeft = 60}, 0},
    };
    for (const auto& [tally, score] : cases)
        EXPECT_EQ(examScore(tally), score)
            << tally.listeningRight << "+" << tally.othersRight << " at " << tally.secondsLeft;
}

TEST(ExamScore, GradesAtTheirThresholds) {
    // Neighbouring scores pin a threshold from both sides: 54 is still F and 55 is C, 62 and 63
    // part C from C+, 92 and 93 part A from A+.
    const std::pair<int, const char*> cases[] = {{0, "F"},   {54, "F"}, {55, "C"}, {62, "C"},  {63, "C+"}, {70, "B"},
                                                 {78, "B+"}, {85, "A"}, {92, "A"}, {93, "A+"}, {100, "A+"}};
    for (const auto& [score, name] : cases)
        EXPECT_EQ(ExamGrade::name(ExamGrade::of(score)), name) << score;
}

} // namespace
