/*
 * Checks the placement test's rules as plain calls, without running its popup: how the answer text
 * is split and cut to the buttons, which level a run of answers gives, where the result's marker
 * stands and which level a start button chooses.
 */
#include "exam/placement/PlacementLearningResultUI.h"
#include "exam/placement/Popup_PlacementLearning.h"

#include "support/EngineTest.h"

#include <gmock/gmock.h>

namespace {

using Question = std::shared_ptr<const PlacementLearningTableInfo>;

// Only the difficulty is set, as the level is worked out from it; the order of the list matters,
// since the last question can decide.
QList<Question> questions(const QList<int>& levels) {
    QList<Question> list;
    for (const int level : levels) {
        auto question = std::make_shared<PlacementLearningTableInfo>();
        question->Difficulty = level;
        list.append(question);
    }
    return list;
}

TEST(Placement, WrongAnswersSplitAtCommasThatNoBlankFollows) {
    // The brackets go, and the comma in "b, c" stays because a blank follows it.
    EXPECT_THAT(Popup_PlacementLearning::wrongAnswers("[a,b, c,d]"), testing::ElementsAre("a", "b, c", "d"));
    EXPECT_THAT(Popup_PlacementLearning::wrongAnswers("[I'm ten.,It's Monday.]"),
                testing::ElementsAre("I'm ten.", "It's Monday."));
}

// Four buttons leave room for three wrong answers, so w4 and w5 go. The cut comes before
// shuffling, so it cannot hit the right answer.
TEST(Placement, SurplusWrongAnswersAreDroppedSoTheRightOneStaysOnTheButtons) {
    EXPECT_THAT(Popup_PlacementLearning::offeredAnswers("right", "[w1,w2,w3,w4,w5]"),
                testing::ElementsAre("right", "w1", "w2", "w3"));
    EXPECT_THAT(Popup_PlacementLearning::offeredAnswers("right", "[w1,w2]"), testing::ElementsAre("right", "w1", "w2"));
}

TEST(Placement, TheAnswersGiveALevelFromZeroToTen) {
    struct Case {
        QList<int> right;
        QList<int> wrong;
        int level;
    };
    // The third row, played out: 4 and 5 right, then 6, 5 and 4 missed, which gives 5.
    const Case cases[] = {
        {{7, 8, 9, 10, 10}, {}, 10}, // every answer right: the last question's level
        {{4, 5, 6, 7, 8}, {}, 8},    //
        {{4, 5}, {6, 5, 4}, 5},      // some right: the highest of them
        {{1}, {2, 1, 1, 1}, 0},      // only level 1 right, and level 1 missed twice
        {{1, 1}, {2, 1, 2}, 1},      // only level 1 right, and missed once
        {{}, {7, 6, 5, 4, 3}, 2},    // none right: one below the last
        {{}, {4, 3, 2, 1, 1}, 0},    //
        {{}, {}, 0},                 // no question at all
    };
    // The question count is 5 for the empty row too, so a run without answers must give 0 rather
    // than look for a last question.
    for (const auto& [right, wrong, level] : cases)
        EXPECT_EQ(Popup_PlacementLearning::resultGrade(questions(right), questions(wrong), 5), level)
            << testing::PrintToString(right) << testing::PrintToString(wrong);
}

TEST(Placement, TheMarkerFindsItsBarAndTheTopBarHoldsTheTop) {
    for (int level = 0; level <= 9; ++level)
        EXPECT_EQ(PlacementLearningResultUI::markerOf(level, 10), level);
    // Eleven levels share ten bars, so level 10 falls on index 9 together with level 9.
    EXPECT_EQ(PlacementLearningResultUI::markerOf(10, 10), 9);
    EXPECT_EQ(PlacementLearningResultUI::m_LevelToTopPercent.front(), 98);
    EXPECT_EQ(PlacementLearningResultUI::m_LevelToTopPercent.back(), 0);
}

class PlacementStart : public EngineTest {};

TEST_F(PlacementStart, AButtonBeyondTheListOfStartLevelsTakesItsNearestEnd) {
    EXPECT_EQ(Popup_PlacementLearning::StartLevelFor(0), 1);
    EXPECT_EQ(Popup_PlacementLearning::StartLevelFor(1), 4);
    EXPECT_EQ(Popup_PlacementLearning::StartLevelFor(4), 9);
    // A negative index gives the first entry, as index 0 does, instead of reading before the list.
    EXPECT_EQ(Popup_PlacementLearning::StartLevelFor(-2), 1);
}

} // namespace
