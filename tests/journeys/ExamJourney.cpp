#include "core/DataFolder.h"
#include "core/WallClock.h"
#include "engine/Engine.h"
#include "engine/GameClock.h"
#include "engine/SceneManager.h"
#include "exam/Popup_Exam.h"
#include "model/MyAccount.h"
#include "model/OpenUnitTry.h"
#include "operations/Quiz.h"
#include "protocol/Quiz.h"
#include "support/AnalyticsLog.h"
#include "support/FullDisk.h"
#include "support/Journey.h"
#include "support/JourneyGames.h"
#include "support/JourneyHome.h"
#include "support/JourneyInterruptions.h"
#include "support/JourneyLesson.h"
#include "support/JourneyTutorial.h"
#include "support/Music.h"
#include "tables/CommonConfigTable.h"
#include "tables/UtilContents.h"
#include "tutorial/runners/GuidePlayMaker.h"
#include "ui/dialogs/Popup_ToastMessage.h"
#include "ui/popup/PopupBaseManager.h"

#include <QDir>
#include <QJsonObject>
#include <QQuickItem>

#include <ranges>

namespace {

constexpr ContentsType Course = ContentsType::EverydayLife;

class Exam : public Journey {
protected:
    Exam() { app.signIn(); }

    void seedCards(int count) {
        for (int card = 1; card <= count; ++card) {
            app.server.db().run(R"(INSERT OR REPLACE INTO user_cards (learner_id, course, card, attributes)
                                   SELECT id, ?, ?, 1 FROM learners WHERE guid = ?)",
                                Course, card, MyAccount::UserGUID());
        }
    }

    /// Serves the course's first cards with their sentence and its meaning alone, as records that lost the rest.
    void serveWithoutTheirSentencesPieces(int last) {
        serveGappedCards(
            app, Course, 1, last,
            {{"sentence", "A sentence came alone."}, {"sentenceInterpret", "Only its meaning came with it."}});
    }

    void signInAgain() {
        app.quit();
        app.signIn();
    }

    /// Five keys, and the unit's quiz failed once already: home offers another try, which costs keys.
    void signInAfterAFailedQuiz() {
        seedCards(12);
        app.setGoldKeysOnServer(5);
        app.server.db().run("INSERT INTO unit_quizzes (learner_id, course, unit, tries) SELECT id, ?, 1, 1 FROM "
                            "learners WHERE guid = ?",
                            Course, MyAccount::UserGUID());
        signInAgain();
    }

    /// Taps Go on the quest whose experience is earned in the classroom.
    void goFromTheQuestList() {
        app.tap("bt_FloatingPlusButton");
        app.tap("bt_Quest");
        app.tap(app.waitFor("QuestItem_1001/bt_Go"));
        app.waitUntilGone("Popup_UGUI_QuestList");
    }

    /// Opens the exam from home's row and starts it.
    Popup_Exam& openExam() {
        app.tap("bt_Exam");
        app.waitFor("Popup_Exam/ExamStartUI");
        return *Popup_Exam::Instance();
    }

    static QString question(const ExamQuestionUI* q, const QString& item) {
        return QString("Popup_Exam/Question_%1/%2").arg(q->number()).arg(item);
    }

    /// Answers every question right, by touch.
    void answerAll(const Popup_Exam&) { TutorialPlayer(app).answerTheExam(false); }

    /// Starts the paper and hands it in blank, up to its result.
    void failOnce() {
        app.tap("bt_Start");
        app.tap("bt_Submit");
        app.tap("Popup_UGUI_MessageBox/bt_Yes");
        app.waitFor("Popup_Exam/bt_Detail", 10);
    }

    /// Starts the exam and leaves it without an answer until the clock ends, when the stamp shows at once. The wait
    /// watches the exam's clock: a look over the whole paper in each of its thousands of frames would take minutes
    /// on a busy machine.
    void letTimeRunOut() {
        app.tap("bt_Start");
        app.waitUntil([] { return !Popup_Exam::Exists() || !Popup_Exam::Instance()->isRunning(); },
                      "the exam's clock to run out", 200);
        app.waitFor("sp_Timeout", GameClock::FrameLength * 2);
    }
};

TEST_F(Exam, TwentyCardsAnsweredRightWithTimeToSpareScoreFullMarks) {
    seedCards(20);
    signInAgain();
    Popup_Exam& exam = openExam();
    EXPECT_THAT(app.waitForText("t_Warning").toStdString(), testing::HasSubstr("144"));
    EXPECT_EQ(app.waitForText("ExamStartUI/t_Range"), "1~20");
    app.screenshot("ExamStart");

    app.tap("bt_Start");
    ASSERT_EQ(exam.questions().size(), 20);
    EXPECT_EQ(exam.Type2Count, 6);
    EXPECT_EQ(exam.questions().first()->kind(), ExamQuestionUI::Kind::Listening);
    EXPECT_EQ(exam.questions().at(6)->kind(), ExamQuestionUI::Kind::Choice);
    app.screenshot("ExamPaper", 3);
    answerAll(exam);
    app.waitUntilTextShows("01:20", 100);
    app.tap("bt_Submit");
    app.waitFor("sp_Submitted");
    app.waitFor("sp_Grading", 3);
    EXPECT_EQ(app.waitForText("t_ResultScore", 6), "100");
    EXPECT_EQ(app.waitForText("t_ResultGrade"), "A+");
    EXPECT_NE(app.waitForText("t_RankNum"), "0");
    EXPECT_EQ(app.server.last<ThPacket::Quiz::ProficiencyTestResultReq>().takeScore, 100);
    app.screenshot("ExamPassed", 2);

    app.tap("bt_Detail");
    EXPECT_EQ(app.waitForText("ExamResultDataUI/t_Correct"), "20/20");
    EXPECT_EQ(app.waitForText("ExamResultDataUI/t_Time"), "1 min ");
    EXPECT_TRUE(app.isShown("ExamResultDataUI/t_RangeTitle"));
    app.waitFor("sp_TopStamp", 4);
    app.screenshot("ExamDetail", 3);

    app.tap("bt_Share");
    app.waitFor("Popup_ToastMessage");
    QDir shared(DataFolder::filePath("Pictures"));
    const QStringList pictures = shared.entryList({"*.png"});
    ASSERT_EQ(pictures.size(), 1);
    EXPECT_TRUE(app.showsText(QDir::toNativeSeparators(shared.filePath(pictures.first()))));
    app.screenshot("ExamShared");

    // Shared again where the disk fills up just before the picture's last bytes.
    app.waitUntilGone("Popup_ToastMessage", 10);
    const qint64 size = QFileInfo(shared.filePath(pictures.first())).size();
    ASSERT_TRUE(shared.remove(pictures.first()));
    {
        const FullDisk full(size - 1);
        app.tap("bt_Share");
        app.step(0.5);
    }
    EXPECT_TRUE(app.showsText("The picture could not be saved.")) << "the tap did nothing that the learner could see";
    EXPECT_FALSE(app.showsText("Picture saved to")) << "a picture that the disk cut short counted as saved";
    EXPECT_TRUE(shared.entryList(QDir::Files).isEmpty());
    app.screenshot("ExamShareFailed");

    for (const auto& [language, name, failed] : {std::tuple{LanguageType::Korean, "ko", "이미지를 저장하지 못했어요."},
                                                 {LanguageType::Japanese, "ja", "画像を保存できませんでした。"}}) {
        app.relaunchIn(language);
        openExam();
        failOnce();
        app.tap("bt_Detail");
        {
            const FullDisk full;
            app.tap("bt_Share");
            app.step(0.5);
        }
        EXPECT_TRUE(app.showsText(failed)) << name;
        app.screenshot(QString("ExamShareFailed_") + name);
    }
}

TEST_F(Exam, AClockThatRunsOutFailsThePaperOnceAndSendsNothingTwice) {
    seedCards(20);
    signInAgain();
    openExam();
    letTimeRunOut();
    const double timedOut = GameClock::now();
    app.back(); // neither submits the run again nor leaves it
    EXPECT_FALSE(app.isShown("Popup_UGUI_MessageBox"));
    app.waitFor("sp_Grading", 3);
    EXPECT_NEAR(GameClock::now() - timedOut, 2, 0.2);
    const double grading = GameClock::now();
    app.waitFor("Popup_Exam/bt_Detail", 8);
    EXPECT_NEAR(GameClock::now() - grading, 4, 0.3);
    EXPECT_EQ(app.waitForText("t_ResultScore"), "0");
    EXPECT_EQ(app.waitForText("t_ResultGrade"), "F");
    EXPECT_FALSE(app.isShown("go_Record"));
    app.screenshot("ExamFailed", 2);
    EXPECT_EQ(app.server.count("ProficiencyTestResultReq"), 1);
    EXPECT_EQ(app.server.last<ThPacket::Quiz::ProficiencyTestResultReq>().takeScore, 0);

    app.tap("Popup_Exam/bt_Detail");
    app.back(); // from the marked paper, the back key leaves the exam for home
    app.waitUntilGone("Popup_Exam");
    app.waitForHome();
    EXPECT_EQ(app.server.count("ProficiencyTestResultReq"), 1);
}

TEST_F(Exam, AQuizQuestFailedTwiceCostsKeysUntilTheyRunShort) {
    const int unitSize = 12;
    seedCards(unitSize);
    app.setGoldKeysOnServer(5);
    signInAgain();
    ASSERT_EQ(CommonConfigTable::Exam().RetryGoldKey, 3);
    app.tap("bt_Highlight");
    app.tap("bt_Quiz");
    app.waitFor("Popup_Exam/ExamStartUI");
    EXPECT_FALSE(app.isShown("go_WeeklyScore"));

    failOnce();
    EXPECT_EQ(app.server.last<ThPacket::Quiz::ExamResultReq>().testReviewUnitIndex, 1);
    EXPECT_THAT(app.waitForText("ExamResultUI/bt_Retry").toStdString(), testing::HasSubstr("3"));
    app.screenshot("ExamQuestFailed", 2);
    app.tap("ExamResultUI/bt_Retry");
    app.waitFor("Popup_Exam/ExamStartUI");
    EXPECT_EQ(MyAccount::GoldKey(), 2);
    EXPECT_EQ(app.goldKeysOnServer(), 2);

    failOnce();
    app.tap("ExamResultUI/bt_Retry");
    app.waitFor("Popup_UGUI_MessageBox");
    app.screenshot("ExamQuestNoKeys");
    EXPECT_EQ(MyAccount::GoldKey(), 2);
    EXPECT_EQ(app.server.count("QuizInfoReq"), 2);
}

// Another try at the quiz opens the unit's try again: while home hands in a killed game's score of the unit, which
// would close it, none is paid for; once the hand-in has settled, it is.
TEST_F(Exam, AQuizQuestsRetryWaitsWhileAKeptScoreOfTheUnitIsHandedIn) {
    seedCards(12);
    app.setGoldKeysOnServer(5);
    signInAgain();
    app.tap("bt_Highlight");
    app.tap("bt_Quiz");
    app.waitFor("Popup_Exam/ExamStartUI");
    failOnce();
    app.step(2); // the result's banner in
    const int mark = Packet::Quiz::markHandingIn(int(Course), 1);
    app.tap("ExamResultUI/bt_Retry");
    app.waitUntilTextShows(JourneyGames::HandingIn);
    app.screenshot("ExamRetryHandInOnItsWay");
    EXPECT_EQ(app.server.count("QuizInfoReq"), 1);
    EXPECT_EQ(MyAccount::GoldKey(), 5);
    app.tap("Popup_UGUI_MessageBox/bt_Ok");

    Packet::Quiz::settleHandingIn(mark);
    app.tap("ExamResultUI/bt_Retry");
    app.waitFor("Popup_Exam/ExamStartUI");
    EXPECT_EQ(app.server.count("QuizInfoReq"), 2);
    EXPECT_EQ(MyAccount::GoldKey(), 2);
}

// Home's quiz, tried again with keys that another phone has spent meanwhile: the learner is told so at home, whose
// music plays on, and the purse shows the server's count.
TEST_F(Exam, AQuizRetryWithKeysSpentElsewhereSaysSoAndLeavesHomesMusicPlaying) {
    signInAfterAFailedQuiz();
    const AudioSource& music = SoundController::Instance().bgmAudioSource();
    app.waitUntil([&] { return music.isPlaying(); }, "home's music");
    app.setGoldKeysOnServer(1); // spent elsewhere
    app.tap("bt_Retry");
    app.expectToldTooFewKeys(1, "ExamQuestRetryRefused");
    EXPECT_FALSE(Popup_Exam::Exists());
    EXPECT_TRUE(musicPlaysAt(MyAccount::GetBGMVolume()));
    EXPECT_EQ(music.clip()->name, "BGM_Lobby");
    app.tap("Popup_UGUI_MessageBox/bt_No");
    EXPECT_TRUE(app.canTap("bt_Retry"));
}

TEST_F(Exam, AQuizWhoseCardsCannotBeLoadedSaysSoAndChargesOnlyTheTryThatOpens) {
    signInAfterAFailedQuiz();
    const auto keys = [this] { return app.goldKeysOnServer(); };
    app.server.inject("/Cards/", {.times = TestServer::Always, .refuses = true});
    for (int tap = 0; tap < 2; ++tap) {
        app.tap("bt_Retry");
        app.waitUntilTextShows("The cards could not be loaded. Please try again.");
        app.waitUntilGone("Popup_UGUI_Spinner");
        app.screenshot("ExamCardsFailed");
        app.waitUntilGone("Popup_ToastMessage", 10);
    }
    EXPECT_GT(app.server.count("/Cards/"), 0) << "the cards were not asked for";
    EXPECT_FALSE(Popup_Exam::Exists());
    EXPECT_EQ(app.server.count("QuizInfoReq"), 0) << "a try was begun without its cards";
    EXPECT_EQ(keys(), 5);
    EXPECT_EQ(MyAccount::GoldKey(), 5);

    app.server.heal();
    app.tap("bt_Retry");
    app.waitFor("Popup_Exam/ExamStartUI");
    EXPECT_EQ(app.server.count("QuizInfoReq"), 1);
    EXPECT_EQ(keys(), 2);
    EXPECT_EQ(MyAccount::GoldKey(), 2);
}

// A quest's Go leads where the classroom's own button does: while a retry is due, it starts the retry at its price, or
// says that the keys are too few, and leaves the learner at home.
TEST_F(Exam, AQuestsGoWhileARetryIsDueStartsItAtItsPriceAsTheClassroomsButtonDoes) {
    signInAfterAFailedQuiz();
    app.setGoldKeysOnServer(1);
    signInAgain();
    ASSERT_TRUE(app.isShown("bt_Retry"));
    goFromTheQuestList();
    app.expectToldTooFewKeys(1, "QuestGoRetryTooFewKeys");
    EXPECT_FALSE(Popup_Exam::Exists());
    EXPECT_EQ(app.server.count("QuizInfoReq"), 0);
    app.tap("Popup_UGUI_MessageBox/bt_No");
    EXPECT_TRUE(app.canTap("bt_Retry"));

    app.setGoldKeysOnServer(5);
    signInAgain();
    goFromTheQuestList();
    app.waitFor("Popup_Exam/ExamStartUI");
    EXPECT_EQ(app.server.count("QuizInfoReq"), 1);
    EXPECT_EQ(app.goldKeysOnServer(), 2);
    EXPECT_EQ(MyAccount::GoldKey(), 2);
    EXPECT_EQ(app.server.count("ClassRoomInfoReq"), 0) << "no next card asked for";
}

// The classroom's guide ends at a retry that costs keys without paying for it: the learner taps it, at its price.
TEST_F(Exam, TheClassroomsGuideLeavesARetryThatCostsKeysToTheLearnersTap) {
    signInAfterAFailedQuiz();
    ASSERT_TRUE(GuidePlayMaker::Init(GuidePlayMaker::GuideType::StudyRoom));
    for (int line = 0; line < 5 && GuidePlayMaker::Exists(); ++line) {
        app.waitUntil([this] { return !GuidePlayMaker::Exists() || app.canTap("Popup_UGUI_TutorialTemplate/bt_Next"); },
                      "the guide's next line");
        if (GuidePlayMaker::Exists())
            app.tap("Popup_UGUI_TutorialTemplate/bt_Next");
        app.step(1);
    }
    app.waitUntil([] { return !GuidePlayMaker::Exists(); }, "the guide to end");
    app.step(1);
    EXPECT_FALSE(Popup_Exam::Exists());
    EXPECT_FALSE(app.isShown("Popup_ReadyLearning1"));
    EXPECT_EQ(app.server.count("QuizInfoReq"), 0);
    EXPECT_EQ(MyAccount::GoldKey(), 5);
    ASSERT_TRUE(app.canTap("bt_Retry")) << app.hindrance("bt_Retry");
    app.tap("bt_Retry");
    app.waitFor("Popup_Exam/ExamStartUI");
    EXPECT_EQ(MyAccount::GoldKey(), 2);
}

/// A learner who has failed the classroom's quiz of the first unit once, so that another try costs keys, and who opens
/// that try from home and answers a few of its questions: the first, which is heard, and two that are picked, one of
/// them wrongly.
class KilledQuiz : public Exam {
protected:
    struct Question {
        int card = 0;
        QJsonObject layout;
        bool operator==(const Question&) const = default;
    };

    void SetUp() override {
        signInAfterAFailedQuiz();
        app.tap("bt_Retry");
        app.waitFor("Popup_Exam/ExamStartUI");
        ASSERT_EQ(keys(), 2) << "the try is paid for as it opens";
        app.tap("bt_Start");
        Popup_Exam& exam = *Popup_Exam::Instance();
        ASSERT_EQ(exam.Type2Count, 4);
        const auto* heard = qobject_cast<const ExamQuestionListeningUI*>(exam.questions().at(0));
        ASSERT_TRUE(heard);
        TutorialPlayer(app).answer(*heard);
        const ExamQuestionUI* right = exam.questions().at(4);
        const ExamQuestionUI* wrong = exam.questions().at(5);
        app.tap(question(right, QString("tg_Example_%1").arg(right->correctIndex())));
        app.tap(question(wrong, QString("tg_Example_%1").arg((wrong->correctIndex() + 1) % 3)));
        m_paper = paper();
        m_left = exam.data.Duration;
        m_whole = exam.data.StartDuration;
        app.screenshot("ExamBeforeKill");
    }

    int keys() { return app.goldKeysOnServer(); }

    int tries() { return JourneyGames::firstUnitTries(app); }

    static QList<Question> paper() {
        QList<Question> questions;
        for (const ExamQuestionUI* question : Popup_Exam::Instance()->questions())
            questions.append({question->card().cardIndex, question->saved()});
        return questions;
    }

    /// Kills the game, opens it again and lets that much time pass before the learner taps the quiz again.
    void comeBackAfter(double seconds) {
        interrupt(app, Interruption::Relaunch);
        EXPECT_FALSE(Popup_Exam::Exists());
        EXPECT_FALSE(app.waitForText("bt_Retry").contains("3")) << "the try that was paid for costs nothing more";
        WallClock::advance(seconds);
        app.tap("bt_Retry");
        app.waitFor("Popup_Exam/Question_1");
    }

    /// A paper that is over, by its clock or handed in, whose result the server has not taken, comes back with a card
    /// that can no longer be had: it is marked as it was kept, never laid out afresh for a second go.
    /// Saves a screenshot of the result under that name, if one is given.
    void comeBackOverWithACardMissing(bool isHandedIn, const QString& shot = {}) {
        int graded = -1;
        if (isHandedIn) {
            app.server.inject("ExamResultReq", {.times = TestServer::Always, .refuses = true});
            app.tap("bt_Submit");
            app.tap("Popup_UGUI_MessageBox/bt_Yes");
            app.waitUntilTextShows("tap OK to try again", 12);
            graded = Popup_Exam::Instance()->data.UserScore;
            ASSERT_GT(graded, 0);
            app.server.heal();
        }
        interrupt(app, Interruption::Relaunch);
        std::optional<OpenUnitTry> kept = OpenUnitTry::load(OpenUnitTry::Slot::Quiz);
        ASSERT_TRUE(kept);
        kept->cards[1] = 9999; // no such card
        kept->save();
        if (!isHandedIn)
            WallClock::advance(m_whole + 60);
        app.tap("bt_Retry");
        app.waitFor("Popup_Exam/t_ResultScore", 12);
        EXPECT_FALSE(Popup_Exam::Instance()->isRunning()) << "no fresh paper";
        EXPECT_FALSE(app.isShown("Popup_Exam/bt_Detail")) << "no paper to look over";
        app.waitFor("Popup_Exam/bt_Quit");
        if (!shot.isEmpty())
            app.screenshot(shot, 1);
        EXPECT_FALSE(app.isShown("Popup_Exam/bt_Retry")) << "no cards to lay out again here";
        ASSERT_GT(app.server.count("ExamResultReq"), 0);
        const int score = app.server.last<ThPacket::Quiz::ExamResultReq>().takeScore;
        if (isHandedIn)
            EXPECT_EQ(score, graded);
        else
            EXPECT_GT(score, 0) << "the answers given count";
        EXPECT_EQ(app.waitForText("t_ResultScore"), QString::number(score));
        EXPECT_EQ(tries(), 2);
        EXPECT_EQ(app.server.count("QuizInfoReq"), 1);
        EXPECT_EQ(keys(), 2);
        app.tap("Popup_Exam/bt_Quit");
        app.waitForHome();
        EXPECT_FALSE(OpenUnitTry::load(OpenUnitTry::Slot::Quiz)) << "its result is taken";
    }

    QList<Question> m_paper;
    int m_left = 0;
    int m_whole = 0;
};

TEST_F(KilledQuiz, GoesOnWithTheSamePaperAndItsAnswersOnTheClockThatIsLeftForNothing) {
    const auto starts = [] { return AnalyticsLog::eventsNamed("[[User]] Start_of_QELPT").size(); };
    ASSERT_EQ(starts(), 1);
    comeBackAfter(40);
    app.waitUntilTextShows("Your unfinished quiz goes on where you left it");
    Popup_Exam& exam = *Popup_Exam::Instance();
    ASSERT_TRUE(exam.isRunning());
    EXPECT_EQ(paper(), m_paper) << "the same questions in their order, laid out and answered as they were";
    EXPECT_TRUE(exam.questions().at(0)->IsSelected());
    EXPECT_EQ(exam.questions().at(4)->selectedIndex(), exam.questions().at(4)->correctIndex());
    EXPECT_NE(exam.questions().at(5)->selectedIndex(), exam.questions().at(5)->correctIndex());
    EXPECT_FALSE(exam.questions().at(6)->IsSelected());
    EXPECT_LE(exam.data.Duration, m_left - 40) << "the time away is gone from the clock";
    EXPECT_GT(exam.data.Duration, m_left - 40 - 30);
    EXPECT_EQ(exam.data.StartDuration, m_whole);
    app.screenshot("ExamResumed");
    EXPECT_EQ(starts(), 1) << "the try's start is logged once";
    EXPECT_EQ(app.server.count("QuizInfoReq"), 1) << "no second try was begun";
    EXPECT_EQ(keys(), 2);
    EXPECT_EQ(MyAccount::GoldKey(), 2);

    app.tap("bt_Submit");
    app.tap("Popup_UGUI_MessageBox/bt_Yes");
    app.waitFor("Popup_Exam/bt_Detail", 12);
    EXPECT_EQ(app.server.count("ExamResultReq"), 1);
    EXPECT_EQ(tries(), 2);
    app.tap("Popup_Exam/bt_Quit");
    app.waitForHome();
    EXPECT_FALSE(OpenUnitTry::load(OpenUnitTry::Slot::Quiz)) << "once its result is taken, the device keeps no try";
}

// A quest's Go takes up the try that the device kept, for nothing, as the classroom's button does.
TEST_F(KilledQuiz, AQuestsGoTakesUpTheKeptTryForNothing) {
    interrupt(app, Interruption::Relaunch);
    ASSERT_TRUE(app.isShown("bt_Retry"));
    goFromTheQuestList();
    app.waitFor("Popup_Exam/Question_1");
    EXPECT_EQ(paper(), m_paper);
    EXPECT_EQ(app.server.count("QuizInfoReq"), 1) << "no second try was begun";
    EXPECT_EQ(keys(), 2);
}

// The classroom's quiz of another course, taken meanwhile, keeps its own try beside this one: coming back to this
// course, the try that was paid for goes on for nothing.
TEST_F(KilledQuiz, AQuizOfAnotherCourseOpenedMeanwhileLeavesThisCoursesTryKept) {
    app.server.db().run(R"(WITH RECURSIVE n(i) AS (SELECT 1 UNION ALL SELECT i + 1 FROM n WHERE i < 12)
                           INSERT INTO user_cards (learner_id, course, card, attributes)
                           SELECT id, ?, i, 1 FROM learners, n WHERE guid = ?)",
                        ContentsType::TravelWords, MyAccount::UserGUID());
    interrupt(app, Interruption::Relaunch);
    const auto switchTo = [this](ContentsType course) {
        switchCourse(app, course);
        app.waitForHome();
    };
    switchTo(ContentsType::TravelWords);
    app.tap("bt_Highlight"); // the guide to the classroom's first quiz of the course
    app.tap("bt_Quiz");
    app.waitFor("Popup_Exam/ExamStartUI");
    failOnce();
    app.tap("Popup_Exam/bt_Quit");
    app.waitForHome();

    switchTo(Course);
    EXPECT_FALSE(app.waitForText("bt_Retry").contains("3")) << "the try that was paid for costs nothing more";
    app.tap("bt_Retry");
    app.waitUntilTextShows("Your unfinished quiz goes on where you left it");
    EXPECT_EQ(paper(), m_paper);
    EXPECT_EQ(keys(), 2) << "no second try was paid for";
}

// The time left is kept as the clock runs, not only at each answer: a device clock put back while the game is down
// gives nothing back, however often it is done.
TEST_F(KilledQuiz, AClockPutBackWhileTheGameIsDownGivesTheTimeSinceTheLastAnswerNothingBack) {
    int resumedWith = m_left;
    for (int round = 0; round < 2; ++round) {
        app.step(20);
        const int left = Popup_Exam::Instance()->data.Duration;
        ASSERT_LE(left, resumedWith - 19);
        interrupt(app, Interruption::Relaunch);
        WallClock::advance(-3600);
        app.tap("bt_Retry");
        app.waitFor("Popup_Exam/Question_1");
        ASSERT_TRUE(Popup_Exam::Instance()->isRunning());
        resumedWith = Popup_Exam::Instance()->data.Duration;
        EXPECT_LE(resumedWith, left + 5) << "round " << round;
    }
}

// A kept paper of which a card can no longer be had goes on over a fresh paper of the unit's cards, on the same try
// and clock: none of its answers land on another question, and nothing more is paid.
TEST_F(KilledQuiz, WhoseCardCannotBeHadGoesOnOverAFreshPaperOnTheSameTry) {
    interrupt(app, Interruption::Relaunch);
    std::optional<OpenUnitTry> kept = OpenUnitTry::load(OpenUnitTry::Slot::Quiz);
    ASSERT_TRUE(kept);
    kept->cards[1] = 9999; // no such card
    kept->save();
    app.tap("bt_Retry");
    app.waitUntilTextShows("could not be loaded, so it goes on with new ones");
    app.screenshot("ExamResumedAfresh");
    Popup_Exam& exam = *Popup_Exam::Instance();
    ASSERT_TRUE(exam.isRunning());
    ASSERT_EQ(exam.questions().size(), m_paper.size()) << "a whole paper";
    // The unit's 12 cards fit on one paper, so the range of its cards is that of the paper's.
    const auto cards = exam.questions() | std::views::transform([](const auto* q) { return q->card().cardIndex; });
    EXPECT_EQ(exam.data.CardIndexMin, std::ranges::min(cards));
    EXPECT_EQ(exam.data.CardIndexMax, std::ranges::max(cards)) << "the range of the fresh paper's cards";
    EXPECT_TRUE(std::ranges::none_of(exam.questions(), &ExamQuestionUI::IsSelected)) << "no answer carried over";
    EXPECT_LE(exam.data.Duration, m_left);
    EXPECT_EQ(exam.data.StartDuration, m_whole);
    EXPECT_EQ(app.server.count("QuizInfoReq"), 1) << "no second try was begun";
    EXPECT_EQ(keys(), 2);
}

// A download that fails keeps the try: once the network is back, the next tap goes on with it for nothing.
TEST_F(KilledQuiz, WhoseCardsFailToDownloadIsKeptForTheNextTap) {
    interrupt(app, Interruption::Relaunch);
    app.server.inject("/Cards/", {.times = TestServer::Always, .refuses = true});
    app.tap("bt_Retry");
    app.waitUntilTextShows("The cards could not be loaded. Please try again.");
    app.waitUntilGone("Popup_UGUI_Spinner");
    EXPECT_GT(app.server.count("/Cards/"), 0);
    EXPECT_FALSE(Popup_Exam::Exists());
    EXPECT_TRUE(OpenUnitTry::load(OpenUnitTry::Slot::Quiz));
    EXPECT_FALSE(app.waitForText("bt_Retry").contains("3")) << "still paid for";
    app.server.heal();
    app.tap("bt_Retry");
    app.waitUntilTextShows("Your unfinished quiz goes on where you left it");
    EXPECT_TRUE(Popup_Exam::Instance()->isRunning());
    EXPECT_EQ(app.server.count("QuizInfoReq"), 1) << "no second try was begun";
    EXPECT_EQ(keys(), 2);
}

// When the course holds none of the paper's cards nor of the unit's, the kept try is let go: the next tap begins an
// ordinary try rather than failing for ever.
TEST_F(KilledQuiz, WhoseCardsTheCourseNoLongerHoldsIsLetGo) {
    app.setGoldKeysOnServer(5);
    app.server.db().run("DELETE FROM user_cards WHERE course = ? AND card <= 12", Course);
    for (int card = 13; card <= 24; ++card) {
        app.server.db().run(R"(INSERT OR REPLACE INTO user_cards (learner_id, course, card, attributes)
                               SELECT id, ?, ?, 1 FROM learners WHERE guid = ?)",
                            Course, card, MyAccount::UserGUID());
    }
    interrupt(app, Interruption::Relaunch);
    std::optional<OpenUnitTry> kept = OpenUnitTry::load(OpenUnitTry::Slot::Quiz);
    ASSERT_TRUE(kept);
    for (int& card : kept->cards)
        card = 9999; // no such card
    kept->save();
    app.tap("bt_Retry");
    app.waitUntilTextShows("The cards could not be loaded. Please try again.");
    app.waitUntilGone("Popup_UGUI_Spinner");
    EXPECT_FALSE(Popup_Exam::Exists());
    EXPECT_FALSE(OpenUnitTry::load(OpenUnitTry::Slot::Quiz));
    EXPECT_TRUE(app.waitForText("bt_Retry").contains("3")) << "an ordinary try, at its price";
}

TEST_F(KilledQuiz, WhoseClockRanOutWhileTheGameWasDownIsMarkedWithTheAnswersGiven) {
    comeBackAfter(m_whole + 60);
    app.waitUntilTextShows("Time ran out on your unfinished quiz while you were away");
    app.screenshot("ExamTimedOutAwayNote", 0.2);
    app.waitFor("Popup_Exam/bt_Detail", 12);
    EXPECT_EQ(app.server.count("ExamResultReq"), 1);
    const int score = app.server.last<ThPacket::Quiz::ExamResultReq>().takeScore;
    EXPECT_GT(score, 0) << "the answers given count";
    EXPECT_EQ(app.waitForText("t_ResultScore"), QString::number(score));
    app.screenshot("ExamTimedOutAway", 1);
    EXPECT_EQ(tries(), 2) << "the try is counted";
    EXPECT_EQ(app.server.count("QuizInfoReq"), 1);
    EXPECT_EQ(keys(), 2);
}

TEST_F(KilledQuiz, HandedInButKilledBeforeItsResultCameIsHandedInAgainAsItWas) {
    app.server.inject("ExamResultReq", {.times = TestServer::Always, .refuses = true});
    app.tap("bt_Submit");
    app.tap("Popup_UGUI_MessageBox/bt_Yes");
    app.waitUntilTextShows("tap OK to try again", 12);
    const int graded = Popup_Exam::Instance()->data.UserScore;
    app.server.heal();
    comeBackAfter(5);
    EXPECT_FALSE(Popup_Exam::Instance()->isRunning()) << "a paper handed in is not played on";
    app.waitFor("Popup_Exam/bt_Detail", 12);
    EXPECT_EQ(app.server.last<ThPacket::Quiz::ExamResultReq>().takeScore, graded);
    EXPECT_EQ(tries(), 2);
    EXPECT_EQ(app.server.count("QuizInfoReq"), 1);
    EXPECT_EQ(keys(), 2);
}

TEST_F(KilledQuiz, TimedOutWithACardThatCannotBeHadIsMarkedAsItWasKept) {
    comeBackOverWithACardMissing(false, "ExamTimedOutMarkedAsKept");
}

TEST_F(KilledQuiz, HandedInWithACardThatCannotBeHadIsMarkedAsItWasGraded) {
    comeBackOverWithACardMissing(true);
}

TEST_F(KilledQuiz, FinishedOnAnotherDeviceMeanwhileIsOfferedAgainAtItsPrice) {
    app.server.db().run("UPDATE unit_quizzes SET tries = tries + 1, open_try = 0 WHERE unit = 1");
    app.setGoldKeysOnServer(5);
    interrupt(app, Interruption::Relaunch);
    app.tap("bt_Retry");
    app.waitUntilTextShows("already finished on another device, so the quiz is offered again as a new try");
    app.screenshot("ExamTryEndedElsewhere");
    app.waitUntil([this] { return app.waitForText("bt_Retry").contains("3"); }, "the price offered again");
    EXPECT_FALSE(Popup_Exam::Exists()) << "the try that was kept is over";
    EXPECT_FALSE(app.isShown("Popup_UGUI_MessageBox"));
    app.tap("bt_Retry");
    app.waitFor("Popup_Exam/ExamStartUI");
    EXPECT_EQ(app.server.count("QuizInfoReq"), 2);
    EXPECT_EQ(keys(), 2);
}

// A card whose record came without its sentence's pieces has nothing to ask: a paper of it would give its points to
// a blank answer.
TEST_F(Exam, CardsThatCameWithoutTheirSentencesPiecesAreLeftOutOfThePaper) {
    seedCards(20);
    signInAgain();
    serveWithoutTheirSentencesPieces(14);
    Popup_Exam& exam = openExam();
    app.tap("bt_Start");
    EXPECT_EQ(exam.questions().size(), 6);
    app.tap("bt_Submit");
    app.tap("Popup_UGUI_MessageBox/bt_Yes");
    EXPECT_EQ(app.waitForText("t_ResultScore", 10), "0") << "a blank paper scored";
}

// Cards that all came without their sentence's pieces leave no question to ask: neither the unit's quiz nor the
// week's exam is begun, booked or paid for, and the learner is told as when no card came.
TEST_F(Exam, CardsThatAllCameWithoutTheirSentencesPiecesBeginNoPaper) {
    signInAfterAFailedQuiz();
    serveWithoutTheirSentencesPieces(20);
    for (const char* button : {"bt_Retry", "bt_Exam"}) {
        SCOPED_TRACE(button);
        app.tap(button);
        app.waitUntilTextShows("The cards could not be loaded. Please try again.");
        app.waitUntilGone("Popup_UGUI_Spinner");
        EXPECT_FALSE(Popup_Exam::Exists());
        app.waitUntilGone("Popup_ToastMessage", 10);
    }
    EXPECT_EQ(app.server.count("QuizInfoReq"), 0) << "a try was booked without a question";
    EXPECT_EQ(app.server.count("ExamResultReq"), 0) << "an empty paper was handed in";
    EXPECT_EQ(app.goldKeysOnServer(), 5);
    EXPECT_EQ(MyAccount::GoldKey(), 5);
}

TEST_F(Exam, TheWeeksExamWhoseCardsCannotBeLoadedSaysSo) {
    seedCards(20);
    signInAgain();
    app.server.inject("/Cards/", {.times = TestServer::Always, .refuses = true});
    app.tap("bt_Exam");
    app.waitUntilTextShows("The cards could not be loaded. Please try again.");
    app.waitUntilGone("Popup_UGUI_Spinner");
    EXPECT_FALSE(Popup_Exam::Exists());
    app.server.heal();
    app.tap("bt_Exam");
    app.waitFor("Popup_Exam/ExamStartUI");
}

TEST_F(Exam, APauseCostsTheExamItsTimeButNeverGivesItAndASceneLoadLeavesItOpen) {
    seedCards(20);
    signInAgain();
    Popup_Exam& exam = openExam();
    app.tap("bt_Start");
    app.waitUntilTextShows("02:20");
    // The device's clock stands still from here, so that only the time the test moves it by is away: on the real
    // clock, a busy machine's slow frames while the game is away would count as time away too.
    WallClock::set(WallClock::now());
    const int before = exam.data.Duration;
    Engine::instance().setPaused(true);
    WallClock::advance(30);
    Engine::instance().setPaused(false);
    EXPECT_EQ(exam.data.Duration, before - 30);
    // A device clock put back while the game is away gives the exam no time.
    Engine::instance().setPaused(true);
    WallClock::advance(-600);
    Engine::instance().setPaused(false);
    WallClock::advance(600);
    EXPECT_EQ(exam.data.Duration, before - 30);
    // Where the game's clock goes on while it is away, as on a desktop, the time away is taken once.
    Engine::instance().setPaused(true);
    WallClock::advance(10);
    app.step(10);
    Engine::instance().setPaused(false);
    EXPECT_EQ(exam.data.Duration, before - 40);

    // A scene load closes every popup but the exam.
    Popup_ToastMessage::show("a toast");
    Engine::scenes().add<Scene>("Empty");
    Engine::scenes().setLayer(nullptr);
    Engine::scenes().LoadScene("Empty");
    app.waitUntil([] { return Engine::scenes().activeSceneName() == "Empty"; }, "the other scene");
    EXPECT_FALSE(app.isShown("Popup_ToastMessage"));
    ASSERT_TRUE(Popup_Exam::Exists());
    EXPECT_TRUE(exam.isRunning());
    app.waitUntilTextShows(QString("01:%1").arg(before - 41 - 60, 2, 10, QChar('0')));
}

TEST(ExamInKorean, TheKoreanEditionsPaperBlanksItsChunksAndIsGradedToo) {
    JourneyDriver app;
    app.server.setEdition(LanguageType::Korean);
    signInAs(app, {.course = ContentsType::EverydayKorean, .studied = 13, .arguments = {"--edition", "korean"}});
    passTheGreetingNotice(app);
    app.tap("bt_Exam");
    app.waitFor("Popup_Exam/ExamStartUI");
    app.screenshot("ExamKoreanStart");
    app.tap("bt_Start");
    const Popup_Exam& exam = *Popup_Exam::Instance();
    ASSERT_EQ(exam.questions().size(), 13);
    EXPECT_EQ(exam.Type2Count, 4);
    for (const ExamQuestionUI* question : exam.questions().mid(exam.Type2Count))
        EXPECT_THAT(question->property("sentence").toString().toStdString(), testing::HasSubstr("_________"));
    app.screenshot("ExamKoreanPaper", 2);
    app.tap("bt_Submit");
    app.tap("Popup_UGUI_MessageBox/bt_Yes");
    EXPECT_EQ(app.waitForText("t_ResultGrade", 10), "F");
}

} // namespace

namespace {

class ExamInterrupted : public Exam, public testing::WithParamInterface<InterruptedStep> {
protected:
    bool at(const char* step) const { return std::string_view(GetParam().step) == step; }

    /// Plays on from wherever the exam stands to home: every question answered right, the paper handed in, its
    /// result shown and left.
    void goOn() {
        for (int move = 0; move < 40 && Popup_Exam::Exists(); ++move) {
            app.waitUntil([this] { return !app.isWaiting(); }, "the exam to stop waiting");
            Popup_Exam& exam = *Popup_Exam::Instance();
            if (app.isShown("Popup_UGUI_MessageBox") && app.canTap("Popup_UGUI_MessageBox/bt_Ok")) {
                ASSERT_TRUE(app.showsText("tap OK to try again")) << "a box other than the connection's";
                app.tap("Popup_UGUI_MessageBox/bt_Ok");
            } else if (app.isShown("Popup_UGUI_MessageBox")) {
                ASSERT_TRUE(app.showsText("Keep going")) << "a box other than the submit question over the exam";
                app.tap("Popup_UGUI_MessageBox/bt_No");
                app.waitUntilGone("Popup_UGUI_MessageBox");
            } else if (app.canTap("bt_Start") && !exam.isRunning()) {
                app.tap("bt_Start");
            } else if (exam.isRunning()) {
                if (!exam.AllSelected())
                    answerAll(exam);
                app.tap("bt_Submit");
                ++m_handedIn;
                app.waitFor("Popup_Exam/bt_Quit", 12);
            } else if (app.canTap("Popup_Exam/bt_Quit")) {
                app.tap("Popup_Exam/bt_Quit");
                app.waitUntilGone("Popup_Exam");
            } else {
                app.step(0.5);
            }
        }
        ASSERT_FALSE(Popup_Exam::Exists()) << "the exam still open";
        app.waitForHome();
        app.screenshot(QString("ExamInterrupted_%1_%2_Home").arg(GetParam().step, nameOf(GetParam().by)));
    }

    int m_handedIn = 0; ///< Papers that going on has handed in.
};

// Wherever the exam is interrupted, the learner goes on to home, and the server has one result for each paper that
// was handed in and none for one that was not.
TEST_P(ExamInterrupted, GoesOnAndRecordsOnlyWhatWasPlayed) {
    const Interruption by = GetParam().by;
    seedCards(20);
    signInAgain();
    // A request sent again keeps its key, so that each key is one result sent.
    const auto results = [this] {
        QByteArrayList keys = app.server.requestIds("ProficiencyTestResultReq");
        std::ranges::sort(keys);
        return int(std::ranges::unique(keys).begin() - keys.begin());
    };
    if (at("Open")) { // the week's best is asked for as the exam opens, or by home before
        app.server.inject("ProficiencyTestInfoReq", {.refuses = true});
        app.tap("bt_Exam");
        app.waitUntil([this] { return app.isShown("ExamStartUI") || app.canTap("Popup_UGUI_MessageBox/bt_Ok"); },
                      "the exam or the box that offers to try again");
        if (app.canTap("Popup_UGUI_MessageBox/bt_Ok"))
            app.tap("Popup_UGUI_MessageBox/bt_Ok");
        app.waitFor("Popup_Exam/ExamStartUI");
    }
    Popup_Exam& exam = at("Open") ? *Popup_Exam::Instance() : openExam();
    if (!at("Open") && !at("Start")) {
        if (by == Interruption::DoubleTap && at("Paper"))
            tapTwice(app, "bt_Start");
        else
            app.tap("bt_Start");
        ASSERT_TRUE(exam.isRunning());
    }
    if (at("AllAnswered") || at("Grading") || at("Result"))
        answerAll(exam);
    if (at("SubmitBox")) {
        app.tap("bt_Submit");
        app.waitFor("Popup_UGUI_MessageBox");
    }
    if (by == Interruption::Refused && at("Grading"))
        app.server.inject("ProficiencyTestResultReq", {.refuses = true});
    if (by == Interruption::DoubleTap && at("AllAnswered")) {
        tapTwice(app, "bt_Submit");
    } else if (at("Grading") || at("Result")) {
        app.tap("bt_Submit");
        app.waitFor(at("Grading") ? "sp_Grading" : "Popup_Exam/bt_Quit", 12);
    }
    const int handedIn =
        at("Grading") || at("Result") || (by == Interruption::DoubleTap && (at("AllAnswered") || at("SubmitBox")));

    switch (by) {
    case Interruption::Relaunch:
    case Interruption::Back:
    case Interruption::Background: interrupt(app, by); break;
    case Interruption::Refused:
        if (at("Result")) { // the retry asks for the week's best again
            app.server.inject("ProficiencyTestInfoReq", {.refuses = true});
            app.tap("ExamResultUI/bt_Retry");
        }
        break;
    case Interruption::DoubleTap:
        if (at("SubmitBox"))
            tapTwice(app, "Popup_UGUI_MessageBox/bt_Yes");
        else if (at("Result"))
            tapTwice(app, "Popup_Exam/bt_Quit");
        break;
    }
    app.step(1);
    app.screenshot(QString("ExamInterrupted_%1_%2").arg(GetParam().step, nameOf(by)));
    EXPECT_LE(results(), handedIn);
    goOn();
    // Each paper handed in is recorded once, and one left unfinished is not.
    EXPECT_EQ(results(), handedIn + m_handedIn);
}

std::vector<InterruptedStep> examSteps() {
    std::vector<InterruptedStep> all{{"Open", Interruption::Refused},        {"Grading", Interruption::Refused},
                                     {"Result", Interruption::Refused},      {"Paper", Interruption::DoubleTap},
                                     {"SubmitBox", Interruption::DoubleTap}, {"AllAnswered", Interruption::DoubleTap},
                                     {"Result", Interruption::DoubleTap}};
    for (const char* step : {"Start", "Paper", "SubmitBox", "Grading", "Result"})
        for (Interruption by : {Interruption::Relaunch, Interruption::Back, Interruption::Background})
            all.push_back({step, by});
    return all;
}

INSTANTIATE_TEST_SUITE_P(Exam, ExamInterrupted, testing::ValuesIn(examSteps()), testing::PrintToStringParamName());

// The kept try finished on another device is let go as the learner opens that unit's game instead of the classroom's
// quiz: they are told there, as the classroom would have told them, and the classroom, which offered the kept try for
// nothing, says it again at the next tap and offers the quiz at its price instead of charging for it unseen.
TEST_F(KilledQuiz, FinishedOnAnotherDeviceAndLetGoByTheUnitsGameSaysWhy) {
    app.server.db().run("UPDATE unit_quizzes SET tries = tries + 1, open_try = 0 WHERE unit = 1");
    app.setGoldKeysOnServer(5); // enough for a new try, so that one charged unseen would show
    interrupt(app, Interruption::Relaunch);
    app.tap("bt_OXQuiz");
    app.tap(app.waitFor("Popup_UGUI_QuizMain/Unit1"));
    app.waitFor("Popup_UGUI_QuizRank");
    app.waitUntilTextShows("already finished on another device, so the quiz is offered again as a new try");
    app.screenshot("QuizRankTryEndedElsewhere");
    EXPECT_FALSE(OpenUnitTry::load(OpenUnitTry::Slot::Quiz));
    app.backToHome();
    app.waitUntilGone("Popup_ToastMessage");
    // The classroom, built while the try was kept, offered it for nothing: a tap tells why it is a new try now.
    app.tap("bt_Retry");
    app.waitUntilTextShows("already finished on another device, so the quiz is offered again as a new try");
    app.waitUntil([this] { return app.waitForText("bt_Retry").contains("3"); }, "the price offered again");
    EXPECT_FALSE(app.isShown("Popup_Exam"));
    EXPECT_EQ(keys(), 5) << "no new try was paid for unseen";
}

// A kept paper whose cards fail to load leaves the learner at home, and home's music goes on: only a paper that shows
// silences it.
TEST_F(KilledQuiz, WhoseCardsFailToDownloadLeavesHomesMusicPlaying) {
    interrupt(app, Interruption::Relaunch);
    const AudioSource& music = SoundController::Instance().bgmAudioSource();
    app.waitUntil([&] { return music.isPlaying(); }, "home's music");
    ASSERT_EQ(music.clip()->name, "BGM_Lobby");
    app.server.inject("/Cards/", {.times = TestServer::Always, .refuses = true});
    app.tap("bt_Retry");
    app.waitUntilTextShows("The cards could not be loaded. Please try again.");
    app.waitUntilGone("Popup_UGUI_Spinner");
    ASSERT_FALSE(Popup_Exam::Exists());
    ASSERT_TRUE(musicPlaysAt(MyAccount::GetBGMVolume()));
    EXPECT_EQ(music.clip()->name, "BGM_Lobby");
    app.server.heal();
    app.tap("bt_Retry");
    app.waitUntilTextShows("Your unfinished quiz goes on where you left it");
    EXPECT_FALSE(music.isPlaying()) << "the paper is quiet, as an ordinary try's is";
}

} // namespace

namespace {

// The exam opens over home, which stays the scene: what opens by itself from a late answer of the arrival, as the
// friends' news whose first try failed, waits for it and comes at the next arrival instead.
TEST_F(Exam, FriendsNewsAnsweredOnceTheExamIsOpenWaitsForTheNextArrival) {
    seedCards(20);
    const int tries = signInWithTheNewsHeldUp(app, 2);
    openExam();
    app.tap("bt_Start");
    app.waitUntil([&] { return app.server.count("FriendNewsReq_V2") == tries; }, "the news asked again", 15);
    app.step(1);
    EXPECT_FALSE(app.isShown("Popup_UGUI_FriendsNews")) << "opened over the exam";
    EXPECT_EQ(PopupBaseManager::FrontPopup(), Popup_Exam::Instance());
    app.screenshot("ExamWithLateNews");
    app.tap("bt_Submit");
    app.tap("Popup_UGUI_MessageBox/bt_Yes");
    app.waitFor("Popup_Exam/bt_Detail", 10);
    app.back();
    app.waitFor("Popup_UGUI_FriendsNews/t_News");
}

} // namespace
