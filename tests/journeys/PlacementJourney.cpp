#include "core/Format.h"
#include "engine/GameClock.h"
#include "exam/placement/Popup_PlacementLearning.h"
#include "model/MyAccount.h"
#include "protocol/Login.h"
#include "support/Journey.h"
#include "tables/StringTable.h"
#include "ui/sound/SoundController.h"

#include <QQuickItem>

namespace {

class Placement : public Journey {
protected:
    Placement() { app.signIn(); }

    static QString rightAnswer() {
        const auto question = Popup_PlacementLearning::Instance()->CurrentQuestion();
        return StringTable::GetString(format("leveltest_question_correct_answer_{0}", question->Index));
    }

    /// Waits until the answers can be tapped, with the clock running.
    void waitForAnswers() {
        app.waitUntil([] { return Popup_PlacementLearning::Instance()->acceptsClicks(); }, "the answers");
        if (app.isShown("bt_CloseGuide"))
            app.tap("bt_CloseGuide");
    }

    void tapAnswer(const QString& text) {
        for (QQuickItem* button : app.findAll("rt_ButtonsLayout/bt_Example")) {
            if (JourneyDriver::textOf(button) == text) {
                app.tap(button);
                return;
            }
        }
        app.fail("no answer " + text);
    }
};

TEST_F(Placement, FiveRightAnswersFromTheMiddleClimbFourLevels) {
    app.tap("bt_Course");
    app.tap("bt_LevelTest");
    app.waitFor("Popup_PlacementLearning");
    EXPECT_EQ(Popup_PlacementLearning::s_StartGrade(), 4);
    app.screenshot("PlacementGuide", 2);
    QList<int> levels;
    for (int question = 0; question < 5; ++question) {
        waitForAnswers();
        levels.append(Popup_PlacementLearning::Instance()->CurrentQuestion()->Difficulty);
        if (question == 1)
            app.screenshot("PlacementQuestion");
        tapAnswer(rightAnswer());
    }
    EXPECT_EQ(levels, QList<int>({4, 5, 6, 7, 8}));
    app.waitFor("sp_Grading");
    const double grading = GameClock::now();
    EXPECT_EQ(app.waitForText("t_Grade", 5), "8");
    EXPECT_NEAR(GameClock::now() - grading, 3, 0.3);
    EXPECT_EQ(*MyAccount::AccountData()->abilityTestLevel, 8);
    app.screenshot("PlacementResult", 2);
    app.tap("bt_RecommendCourse");
    app.waitUntilGone("Popup_PlacementLearning");
}

TEST_F(Placement, NotKnowingFromTheBottomGivesLevelZeroAndTheTableOfLevels) {
    Popup_PlacementLearning::Create(1);
    for (int question = 0; question < 5; ++question) {
        waitForAnswers();
        EXPECT_EQ(Popup_PlacementLearning::Instance()->CurrentQuestion()->Difficulty, 1);
        app.tap("tg_IDontKnow/bt_Example");
    }
    EXPECT_EQ(app.waitForText("t_Grade", 10), "0");
    EXPECT_EQ(Popup_PlacementLearning::s_ResultGrade(), 0);

    app.tap("bt_Info");
    const QList<QQuickItem*> rows = app.findAll("LevelInfoItem");
    ASSERT_EQ(rows.size(), 11);
    EXPECT_THAT(JourneyDriver::textOf(rows.first()).toStdString(), testing::StartsWith("10 "));
    app.screenshot("PlacementLevels");
    app.tap("t_Exit");
    app.waitUntilGone("LevelInfoItem");

    Popup_PlacementLearning::Create(4);
    waitForAnswers();
    const auto music = [] { return SoundController::Instance().bgmAudioSource().volume(); };
    EXPECT_EQ(music(), 0) << "the test fades the music out";
    app.back(); // the back key leaves a test half done
    app.waitUntilGone("Popup_PlacementLearning");
    EXPECT_EQ(Popup_PlacementLearning::s_ResultGrade(), 0) << "an unfinished test sets no level";
    app.step(1.5);
    EXPECT_GT(music(), 0) << "and back it comes";
}

} // namespace
