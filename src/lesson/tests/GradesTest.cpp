/*
 * Pins the numbers by which answers are judged: grades, combos, a step's points, speech results
 * and conversation scores. The inputs are built by hand, so no lesson has to run.
 */
#include "lesson/helpers/Grades.h"

#include "lesson/checking/AnswerCombo.h"
#include "lesson/engine/LessonPorts.h"
#include "lesson/helpers/SpeechColors.h"
#include "support/EngineTest.h"

namespace {

using namespace LearningExtensions;
using Grades = EngineTest;

// Makes a speech result with a single best guess that holds one word for each score, in order. The
// words carry no text.
Speech::ScoreResult scored(float accuracy, const QList<float>& wordScores) {
    Speech::NBestItem best{.AccuracyScore = accuracy};
    for (const float score : wordScores)
        best.Words.emplace_back().AccuracyScore = score;
    return {.NBest = {best}};
}

TEST_F(Grades, ChangeExactlyAtTheirBounds) {
    // The scores lie in pairs on both sides of a bound: 84 is still a B+, 85 already an A.
    for (const auto& [score, name] : {std::pair{54, "F"}, {55, "C"}, {84, "B+"}, {85, "A"}, {91, "A"}, {92, "A+"}})
        EXPECT_EQ(ConvertGrade(GetGrade(score)), name) << score;

    EXPECT_EQ(ComboInfo::GetComboInfo(0).Type(), ComboType::Normal);
    EXPECT_EQ(ComboInfo::GetComboInfo(9).Type(), ComboType::Normal);
    EXPECT_EQ(ComboInfo::GetComboInfo(10).Type(), ComboType::Mega);
    EXPECT_EQ(ComboInfo::GetComboInfo(5000).SoundName, "SE_Combo_Monster");
}

TEST_F(Grades, AStepLosesPointsForHelpsAndForTime) {
    // An owner with no question card that ignores the finish is enough to build a step whose
    // points can be read without starting it.
    struct Owner final : StepOwner {
        UIQuestionBase* questionCard() const override { return nullptr; }
        void onStepFinished(LearningBase&) override {}
    } owner;
    struct Step : LearningBase {
        using LearningBase::LearningBase;
        void Init() override {}
    } step(owner);

    // The pairs fit a loss of 5 points for each full second from the third on: 9.99 seconds give
    // 50 - 7 * 5 = 15. At 60 seconds 10 points are still left.
    for (const auto& [seconds, points] : {std::pair{2.9f, 50}, {3.f, 45}, {4.5f, 40}, {9.99f, 15}, {60.f, 10}}) {
        step.LearningTime = seconds;
        EXPECT_EQ(step.GetLearningTimePoint(), points) << seconds;
    }
    step.HintCount = 2;
    step.RepeatSoundCount = 1;
    EXPECT_EQ(step.GetLearningPoint(), 20);
    // The help counts stay set, so the mistake comes on top of them.
    step.AtLeastOnceIncorrect = true;
    EXPECT_EQ(step.GetLearningPoint(), 5);
}

TEST_F(Grades, SpokenWordsAreColouredAndJudgedByTheirScores) {
    // There are two scores for three words: the 69 gets the underline, and the unscored third word
    // stays plain.
    EXPECT_EQ(ToSpeechResultColor("a b c", scored(0, {90, 69}).ResultWords(), true),
              "<color=#44433E>a</color> <u><color=#BF3C24>b</color></u> c");
    // Words that all reach 90 are Perfect even with an accuracy of 0. One word at 89 leaves it to
    // the accuracy, which is enough at 60 but not at 59.
    EXPECT_EQ(GetResultType(scored(0, {90, 95})), ResultType::Perfect);
    EXPECT_EQ(GetResultType(scored(60, {90, 89})), ResultType::Ok);
    EXPECT_EQ(GetResultType(scored(59, {90, 89})), ResultType::Fail);
    EXPECT_TRUE(CheckBadTutorialSpeaking(scored(50, {0, 0, 70, 70})));
    EXPECT_TRUE(CheckWrongTutorialSpeaking(scored(50, {0, 70, 70, 70})));
}

TEST_F(Grades, AConversationIsScoredByItsTestLinesAlone) {
    using enum ResultType;
    const ConversationRecord record{
        .lines = {{true, Perfect}, {false, Perfect}, {true, Good}, {true, Fail}, {}, {true, Ok}, {true}},
        .currentLine = 4};
    // Five of the seven lines are test lines, so the score is 190 / 5 = 38; the Perfect of the
    // second line adds nothing.
    EXPECT_EQ(record.score(), (100 + 90) / 5);
    EXPECT_EQ(record.progress(false), 40);
    EXPECT_EQ(record.progress(true), 100);

    // With no test line there is nothing to divide by, and both results must be 0.
    const ConversationRecord withoutTests{.lines = {{false, Perfect}}};
    EXPECT_EQ(withoutTests.score(), 0);
    EXPECT_EQ(withoutTests.progress(false), 0);
}

TEST_F(Grades, AQuizBlanksOutTheLongestPlainWordThatItCanFind) {
    // Words count from 0, so 2 is "like"; the longer "don't" is passed over. Where no word fits,
    // the index is -1.
    EXPECT_EQ(TypingVocaExtention::GetVocaIndex("I don't like it.", 4), 2);
    EXPECT_EQ(TypingVocaExtention::GetVocaIndex("Could I do 100?", 2), -1);
}

} // namespace
