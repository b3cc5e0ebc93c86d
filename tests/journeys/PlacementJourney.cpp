/*
 * Plays the placement test through the running app and checks the level it gives, its question
 * clock, its sounds and pictures, and what interruptions do to it. The tests read the popup's
 * current question, look up the right answer's text and tap the button that shows it, so
 * waitForAnswers() has to come before each answer. A right answer raises the difficulty of the
 * next question and an unknown one lowers it, which lets the tests tell from the difficulty how
 * many answers were taken. Time away is simulated by pausing the engine and then moving either the
 * wall clock or the game itself. The interrupted tests reuse the same helpers and count how often
 * the popup reports its end.
 */
#include "content/HTTPDownloader.h"
#include "core/Format.h"
#include "core/WallClock.h"
#include "engine/Engine.h"
#include "engine/GameClock.h"
#include "exam/placement/Popup_PlacementLearning.h"
#include "model/MyAccount.h"
#include "protocol/Login.h"
#include "support/FakeContentNetwork.h"
#include "support/Journey.h"
#include "support/JourneyHome.h"
#include "support/JourneyInterruptions.h"
#include "support/SoundLog.h"
#include "tables/StringTable.h"
#include "ui/sound/SoundController.h"

#include <QQuickItem>

namespace {

// Signing in within the constructor means that each test body, those of the derived fixture
// included, begins with a learner already in the app.
class Placement : public Journey {
protected:
    Placement() { app.signIn(); }

    // The answer's text is found through the question's index: index 12 reads
    // leveltest_question_correct_answer_12. The popup must be open and showing a question.
    static QString rightAnswer() {
        const auto question = Popup_PlacementLearning::Instance()->CurrentQuestion();
        return StringTable::GetString(format("leveltest_question_correct_answer_{0}", question->Index));
    }

    /// Waits until the answers can be tapped, with the clock running.
    void waitForAnswers() {
        // The guide may still be up when the answers already accept clicks, so it is looked for
        // second. When it is not shown nothing is tapped, and the call can be repeated for the
        // same question.
        app.waitUntil([] { return Popup_PlacementLearning::Instance()->acceptsClicks(); }, "the answers");
        if (app.isShown("bt_CloseGuide"))
            app.tap("bt_CloseGuide");
    }

    // Finds the button by its text, so the order in which the answers are laid out does not
    // matter. A text that no button shows fails the test with that text in the message.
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
        // Read before the answer is tapped, since the tap moves the popup on to the next question.
        levels.append(Popup_PlacementLearning::Instance()->CurrentQuestion()->Difficulty);
        if (question == 1)
            app.screenshot("PlacementQuestion");
        tapAnswer(rightAnswer());
    }
    // Five right answers make four climbs: the first question is at the starting level 4 and the
    // fifth at 8. The fifth answer confirms level 8 and does not lift the grade to 9.
    EXPECT_EQ(levels, QList<int>({4, 5, 6, 7, 8}));
    app.waitFor("sp_Grading");
    // Taken on the game's clock as the grading picture appears, so the difference below measures
    // how long grading is shown: about 3 seconds, give or take 0.3.
    const double grading = GameClock::now();
    EXPECT_EQ(app.waitForText("t_Grade", 5), "8");
    EXPECT_NEAR(GameClock::now() - grading, 3, 0.3);
    EXPECT_EQ(*MyAccount::AccountData()->abilityTestLevel, 8);
    app.screenshot("PlacementResult", 2);
    app.tap("bt_RecommendCourse");
    app.waitUntilGone("Popup_PlacementLearning");

    // The level is the learner's when the game is opened again.
    app.step(1);
    app.quit();
    app.signIn();
    EXPECT_EQ(*MyAccount::AccountData()->abilityTestLevel, 8);
}

// Level 1 is the lowest a question can have here, so five unknown answers leave the difficulty at
// 1 each time, while the grade still falls to 0.
TEST_F(Placement, NotKnowingFromTheBottomGivesLevelZeroAndTheTableOfLevels) {
    Popup_PlacementLearning::Create(1);
    for (int question = 0; question < 5; ++question) {
        waitForAnswers();
        EXPECT_EQ(Popup_PlacementLearning::Instance()->CurrentQuestion()->Difficulty, 1);
        // This button shares its name with the answers; the parent in the path is what tells it
        // apart from them.
        app.tap("tg_IDontKnow/bt_Example");
    }
    EXPECT_EQ(app.waitForText("t_Grade", 10), "0");
    EXPECT_EQ(Popup_PlacementLearning::s_ResultGrade(), 0);

    app.tap("bt_Info");
    const QList<QQuickItem*> rows = app.findAll("LevelInfoItem");
    // An assertion that stops the test, because rows.first() below may not be called on an empty
    // list. Eleven rows with "10 " on top fit the levels from 10 down to 0.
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
    // The music fades back in over time, so its volume is read again after a while and need only
    // be above 0.
    app.step(1.5);
    EXPECT_GT(music(), 0) << "and back it comes";
}

// The test closes at the end of the frame: a second tap before then must not take the next step again.
TEST_F(Placement, TwoTapsOnTheResultsButtonInOneFrameGoOnOnce) {
    QObject owner;
    int finished = 0;
    // The callback refers to owner and finished, both locals of the test, so the popup has to be
    // gone before the test returns.
    Popup_PlacementLearning::Create(1)->OnFinished = {&owner, [&] { ++finished; }};
    for (int question = 0; question < 5; ++question) {
        waitForAnswers();
        app.tap("tg_IDontKnow/bt_Example");
    }
    QQuickItem* button = app.waitFor("bt_RecommendCourse", 10);
    // Invoked on the item directly, so both clicks arrive before another frame can run and close
    // the popup.
    QMetaObject::invokeMethod(button, "clicked");
    QMetaObject::invokeMethod(button, "clicked");
    app.waitUntilGone("Popup_PlacementLearning");
    app.step(1);
    EXPECT_EQ(finished, 1);
}

TEST_F(Placement, TheTimeAQuestionWasAwayCountsAndOneThatRanOutMeanwhileIsNotKnown) {
    Popup_PlacementLearning::Create(4);
    waitForAnswers();
    auto* popup = Popup_PlacementLearning::Instance();
    // Turns the shown time back into seconds by position: "01:25" gives 1 * 60 + 25 = 85. The
    // separator at the third place is skipped.
    const auto left = [popup] {
        const QString shown = popup->property("remainTime").toString();
        return shown.left(2).toInt() * 60 + shown.mid(3).toInt();
    };
    // The device's clock stands still but for the time away: a phone that freezes the game, whose timers so stop.
    WallClock::set(WallClock::now());
    const int before = left();
    // No frame runs between the two calls to setPaused(), so the 5 seconds put on the wall clock
    // are the whole difference and the time left can be compared exactly.
    Engine::instance().setPaused(true);
    WallClock::advance(5);
    Engine::instance().setPaused(false);
    EXPECT_EQ(left(), before - 5) << "looking the word up elsewhere costs its time";

    Engine::instance().setPaused(true);
    // Ten minutes outlast the question, yet they cost one level, from 4 to 3: the questions after
    // it are not used up by the same absence.
    WallClock::advance(600);
    Engine::instance().setPaused(false);
    waitForAnswers();
    EXPECT_EQ(popup->CurrentQuestion()->Difficulty, 3) << "the question that ran out was not known";
}

// A phone that keeps the game running behind another app, as a desktop does behind its minimised window.
TEST_F(Placement, AwayWithTheGameRunningOnlyTheQuestionShownRunsOutAndTheNextWaitsForTheReturn) {
    Popup_PlacementLearning::Create(4);
    waitForAnswers();
    auto* popup = Popup_PlacementLearning::Instance();
    const int duration = popup->CurrentQuestion()->Duration;
    Engine::instance().setPaused(true);
    // Long enough for three questions to run out one after another: with 25 seconds each, 3 * 25 +
    // 5 = 80. If their clocks ran on while paused, the difficulty would fall below the 3 expected
    // afterwards.
    app.step(3 * duration + 5);
    Engine::instance().setPaused(false);
    waitForAnswers();
    EXPECT_EQ(popup->CurrentQuestion()->Difficulty, 3) << "one question ran out";
    const QString shown = popup->property("remainTime").toString();
    // The 2 seconds allow for the time that waitForAnswers() takes before the clock is read.
    EXPECT_GE(shown.left(2).toInt() * 60 + shown.mid(3).toInt(), popup->CurrentQuestion()->Duration - 2)
        << "the next one's clock starts on the return";
}

// Each listening question plays its own sound, however late that comes, and never the one of a question before.
TEST_F(Placement, AListeningQuestionPlaysOnlyItsOwnSound) {
    FakeContentNetwork network;
    QString table = "Index,QuestionType,Difficulty,URL,Duration\n";
    for (int index = 1; index <= 4; ++index) {
        const QString path = format("listening{0}.mp3", index);
        network.put(path, FakeContentNetwork::sound(0.5));
        table += format("{0},leveltest_type_reply,1,{1},25\n", index, network.url(path));
    }
    ASSERT_TRUE(PlacementLearningTableInfo::LoadCSV(table, true));
    QStringList asked;
    // Answers the question before, if there is one, then waits for the next and returns its file
    // name: the part after the last slash, such as listening3.mp3.
    const auto ask = [&] {
        if (!asked.isEmpty())
            app.tap("tg_IDontKnow/bt_Example");
        waitForAnswers();
        asked << Popup_PlacementLearning::Instance()->CurrentQuestion()->URL.section('/', -1);
        return asked.last();
    };
    SoundLog sounds;
    const auto played = [&](const QString& path) {
        return std::ranges::any_of(sounds.names, [&](const QString& name) { return name.endsWith(path); });
    };

    Popup_PlacementLearning::Create(1);
    const QString first = ask();
    app.step(0.2);
    EXPECT_TRUE(played(first));

    // Every other sound fails its next four tries: the second one's comes seconds after its question, which is
    // answered before.
    for (int index = 1; index <= 4; ++index) {
        if (const QString path = format("listening{0}.mp3", index); path != first)
            network.fail(path, 4);
    }
    // Cleared before the first question is answered, so a name found afterwards can only come from
    // a sound played since then.
    sounds.names.clear();
    ask();
    EXPECT_FALSE(played(first)) << "the first question's sound played again";
    // The third one's never comes, and the second one's comes while it shows: two seconds after its answers, a second
    // before the third one's last try fails.
    const QString third = ask();
    network.fail(third, HTTPDownloader::MaxTries);
    app.step(2.5);
    // The third question has no sound to play at this moment. The tap on the speaker must not fall
    // back on the first one's or on the second one's, which has arrived late.
    app.tap("bt_Speaker");
    app.step(0.2);
    EXPECT_FALSE(played(asked[0]) || played(asked[1])) << sounds.names.join(' ').toStdString();
    // The fourth one's comes late, after its answers, and plays by itself once it is there, for its clock runs.
    const QString fourth = ask();
    sounds.names.clear();
    app.step(5);
    // Counted and not merely looked for: the late sound must play by itself, and must not play
    // twice.
    EXPECT_EQ(std::ranges::count_if(sounds.names, [&](const QString& name) { return name.endsWith(fourth); }), 1)
        << sounds.names.join(' ').toStdString();
}

TEST_F(Placement, AQuestionWhoseSoundOrPictureCannotBeLoadedSaysSo) {
    FakeContentNetwork network;
    network.put("question.mp3", FakeContentNetwork::sound(0.5));
    network.put("question.jpg", FakeContentNetwork::picture(Qt::red));
    // Both files exist but fail as often as the downloader tries, so it gives up and the popup has
    // to report it.
    network.fail("question.mp3", HTTPDownloader::MaxTries);
    network.fail("question.jpg", HTTPDownloader::MaxTries);
    const QString table = format("Index,QuestionType,Difficulty,URL,Duration\n"
                                 "1,leveltest_type_reply,1,{0},25\n2,leveltest_type_reply,1,{1},25\n",
                                 network.url("question.mp3"), network.url("question.jpg"));
    ASSERT_TRUE(PlacementLearningTableInfo::LoadCSV(table, true));
    Popup_PlacementLearning::Create(1);
    for (int asked = 0; asked < 2; ++asked) {
        waitForAnswers();
        // Either question may come first, so the kind is read from the address and decides which
        // message to expect. The answers must accept clicks even though the file never loads.
        const bool isSound = Popup_PlacementLearning::Instance()->CurrentQuestion()->URL.endsWith(".mp3");
        SCOPED_TRACE(isSound ? "the sound" : "the picture");
        if (isSound) {
            app.waitUntilTextShows("The question's sound could not be loaded.", 10);
        } else {
            EXPECT_EQ(app.waitForText("Popup_PlacementLearning/tmp_PictureFailed"),
                      "The question's picture could not be loaded.");
        }
        app.screenshot(isSound ? "PlacementSoundFailed" : "PlacementPictureFailed");
        app.tap("tg_IDontKnow/bt_Example");
    }
}

} // namespace

namespace {

// Takes the parameter interface alone, since testing::Test already comes in through Placement;
// TestWithParam would bring in a second copy of it.
class PlacementInterrupted : public Placement, public testing::WithParamInterface<InterruptedStep> {
protected:
    // Comparing as a string_view compares the characters; two plain char pointers would compare
    // addresses.
    bool at(const char* step) const { return std::string_view(GetParam().step) == step; }

    void open() {
        Popup_PlacementLearning::Create(4)->OnFinished = {&m_owner, [this] { ++m_finished; }};
        app.waitFor("Popup_PlacementLearning");
    }

    /// Answers right from wherever the test stands, and takes the result's button.
    void playToEnd() {
        // Every turn looks at the popup afresh and takes one move: the result's button, an answer,
        // or a wait of 0.3 seconds. The limit of 60 turns ends a test that is stuck, after at most
        // 18 seconds spent on such waits.
        for (int move = 0; move < 60 && Popup_PlacementLearning::Exists(); ++move) {
            if (app.canTap("bt_RecommendCourse")) {
                app.tap("bt_RecommendCourse");
                app.waitUntilGone("Popup_PlacementLearning");
            } else if (Popup_PlacementLearning::Instance()->acceptsClicks()) {
                waitForAnswers();
                tapAnswer(rightAnswer());
            } else {
                app.step(0.3);
            }
        }
        // In a helper this ends the helper alone; the calling test goes on to its own checks.
        ASSERT_FALSE(Popup_PlacementLearning::Exists()) << "the test still open";
    }

    QObject m_owner;
    // Kept in the fixture so that the count carries on when open() is called a second time after
    // the test was left.
    int m_finished = 0;
};

// Wherever the placement test is interrupted, the learner goes on to its end, which is reached once.
TEST_P(PlacementInterrupted, GoesOnToOneEnd) {
    open();
    if (at("Guide")) {
        app.waitUntil([] { return Popup_PlacementLearning::Instance()->property("guideShown").toBool(); }, "the guide");
    } else {
        waitForAnswers();
        tapAnswer(rightAnswer());
        // One answer has been given already, so for the result this loop adds four and makes five.
        // For a question it does not run, and the test stands at the second one.
        for (int answered = 1; at("Result") && answered < 5; ++answered) {
            waitForAnswers();
            tapAnswer(rightAnswer());
        }
        if (at("Result"))
            app.waitFor("bt_RecommendCourse", 10);
        else
            waitForAnswers();
    }
    // Read before the interruption, for the double tap on an answer. The second question is at 5,
    // so one answer taken leads to 6 and two would lead to 7.
    const int level = Popup_PlacementLearning::Instance()->CurrentQuestion()->Difficulty;
    switch (GetParam().by) {
    case Interruption::Relaunch:
    case Interruption::Back:
    case Interruption::Background: interrupt(app, GetParam().by); break;
    // Not among the steps this suite is given; it is listed so that the switch names the value.
    case Interruption::Refused: break;
    case Interruption::DoubleTap:
        if (at("Guide")) {
            tapTwice(app, "bt_CloseGuide");
        } else if (at("Question")) {
            // Looked up once before any tap, since an answer taken changes the current question
            // and with it the right text.
            const QString right = rightAnswer();
            for (QQuickItem* button : app.findAll("rt_ButtonsLayout/bt_Example")) {
                if (JourneyDriver::textOf(button) == right)
                    tapTwice(app, button);
            }
        } else {
            tapTwice(app, "bt_RecommendCourse");
        }
        break;
    }
    app.step(1);
    app.screenshot(QString("PlacementInterrupted_%1_%2").arg(GetParam().step, nameOf(GetParam().by)));
    // Where the interruption brought up the question about quitting, it is declined, so the test
    // goes on from where it stood.
    if (app.isShown("Popup_UGUI_MessageBox") && app.showsText("Do you want to quit?"))
        app.tap("Popup_UGUI_MessageBox/bt_No");
    if (GetParam().by == Interruption::DoubleTap && at("Question")) {
        waitForAnswers();
        EXPECT_EQ(Popup_PlacementLearning::Instance()->CurrentQuestion()->Difficulty, level + 1)
            << "one answer taken for two taps";
    }
    // A closed popup alone does not mean the learner left: after two taps on the result's button
    // it is closed because it finished. The count of 0 tells the cases apart, so a finished test
    // is not opened again.
    if (!Popup_PlacementLearning::Exists() && m_finished == 0) { // left: the learner takes the test again
        app.waitUntil([this] { return app.isHomeUsable(); }, "home");
        open();
    }
    playToEnd();
    app.step(1);
    EXPECT_EQ(m_finished, 1);
    EXPECT_FALSE(app.isShown("Popup_UGUI_MessageBox"));
}

// Three steps with four interruptions each make twelve cases.
std::vector<InterruptedStep> placementSteps() {
    std::vector<InterruptedStep> all;
    for (const char* step : {"Guide", "Question", "Result"})
        for (Interruption by :
             {Interruption::Relaunch, Interruption::Back, Interruption::Background, Interruption::DoubleTap})
            all.push_back({step, by});
    return all;
}

// Each case is named by its printed parameter, so the printed forms must differ from one another
// and be valid in a test name.
INSTANTIATE_TEST_SUITE_P(Placement, PlacementInterrupted, testing::ValuesIn(placementSteps()),
                         testing::PrintToStringParamName());

} // namespace

namespace {

// Each question runs against its clock: the friends' news of the arrival, answered once the test has begun, waits
// for its end.
TEST_F(Placement, FriendsNewsAnsweredDuringTheTestWaitsForItsEnd) {
    const int tries = signInWithTheNewsHeldUp(app, 2);
    app.tap("bt_Course");
    app.tap("bt_LevelTest");
    waitForAnswers();
    // Waits for the repeated request to reach the server while a question is showing. Without this
    // the checks that no news is shown could pass simply because none had been answered yet.
    app.waitUntil([&] { return app.server.count("FriendNewsReq_V2") == tries; }, "the news asked again", 15);
    app.step(1);
    EXPECT_FALSE(app.isShown("Popup_UGUI_FriendsNews")) << "opened over the test";
    for (int question = 0; question < 5; ++question) {
        waitForAnswers();
        tapAnswer(rightAnswer());
    }
    // The grade still belongs to the test, so the news is held back here too and appears once the
    // result's button has closed the popup.
    app.waitFor("t_Grade", 10);
    app.step(1);
    EXPECT_FALSE(app.isShown("Popup_UGUI_FriendsNews")) << "opened over the grade";
    app.tap("bt_RecommendCourse");
    app.waitUntilGone("Popup_PlacementLearning");
    app.waitFor("Popup_UGUI_FriendsNews/t_News");
    app.screenshot("NewsAfterPlacement");
}

} // namespace
