/*
 * Drives the lab's popups through a test app and its test server: the feedback survey after a
 * first lesson, the beta page with its four choices, and the event picture. The tests plant state
 * first (settings, country, flags, stored play counts or faults), then tap items by name as a
 * learner would. They check what the screen shows and, where it matters, the account, the stored
 * preferences or the server's database. The beta tests need the settings and the country in place
 * before signing in, and start from home when they open the page.
 */
#include "content/HTTPDownloader.h"
#include "core/WallClock.h"
#include "engine/Engine.h"
#include "engine/UtilPlayerPrefs.h"
#include "exam/Popup_Exam.h"
#include "lab/Popup_BetaExperience.h"
#include "lab/Popup_Survey.h"
#include "lab/Popup_TextureEvent.h"
#include "model/BetaCourses.h"
#include "model/MyAccount.h"
#include "model/UserCardProcessor.h"
#include "protocol/Common.h"
#include "services/remote/RemoteConfigManager.h"
#include "support/Journey.h"
#include "support/JourneyLesson.h"
#include "support/JourneyTutorial.h"
#include "ui/dialogs/Popup_ToastMessage.h"

#include <QDateTime>
#include <QQuickItem>

namespace {

using Key = RemoteConfigManager::KeyType;

class Lab : public Journey {
protected:
    /// A learner in Korea, where the lab shows while the beta experience is on.
    void arriveInKorea(const QByteArray& settings = R"({"BETA_EXP_ENABLE": "true"})") {
        // Both answers are replaced before the sign-in, so that it already finds them. A caller's
        // settings replace the default as a whole: one that adds BETA_EXP_LIMIT must repeat
        // BETA_EXP_ENABLE, or the lab button stays hidden.
        app.server.replace("services/settings", settings);
        app.server.replace("country/json", R"({"status": "success", "countryCode": "KR"})");
        signInAs(app, {.studied = 3});
    }

    // Must be called from home, since it goes through the floating menu. It waits for the text as
    // well as the popup, so that a test does not go on with a page still being filled.
    void openBetaPage() {
        app.tap("bt_FloatingPlusButton");
        app.tap("bt_Lab");
        app.waitFor("Popup_BetaExperience");
        app.waitUntil([&] { return !app.waitForText("t_PageText").isEmpty(); }, "the page's text");
    }
};

TEST_F(Lab, TheFirstLessonAsksForFeedbackOnceAndItsAnswersReachTheServer) {
    signInAs(app);
    // With the flag gone, the offer counts as not yet made. The delete names no learner, so it
    // clears this flag for all of them in the test database.
    app.server.db().run("DELETE FROM common_flags WHERE key = 'LearningFeedbackOffered'");
    startLesson(app);
    playToResult(app);
    returnHome(app);
    app.waitFor("Popup_Survey");
    EXPECT_TRUE(app.showsText("How was your first lesson?"));
    // The slide takes a fraction of the bar: 0.8 shows as 8, the starRating sent below.
    app.slide("sl_Stars_Page_2", 0.8);
    EXPECT_EQ(app.waitForText("t_Stars"), "8");
    // "Fun to speak" has 12 characters with its spaces, hence 12/100 in the counter.
    app.type("tmp_Input_Feedback", "Fun to speak");
    EXPECT_EQ(app.waitForText("tmp_Input_Count"), "12/100");
    // The tag items are numbered from one but sent from zero, so likeTag1 and likeTag3 arrive as
    // [0,2].
    app.tap("likeTag1");
    app.tap("likeTag3");
    app.screenshot("lab-learning-survey");
    app.tap("bt_Submit");
    app.waitUntilGone("Popup_Survey");
    // The popup closing does not prove that the server has stored anything, so the answers are
    // waited for before the exact comparison.
    app.waitUntil([&] { return !app.server.feedbackOf(MyAccount::UserGUID()).isEmpty(); }, "the answers to be kept");
    EXPECT_EQ(app.server.feedbackOf(MyAccount::UserGUID()),
              R"(LearningFeedback {"starRating":8,"feedback":"Fun to speak","likeTag":[0,2],)"
              R"("dislikeTag":[],"completeType":1})");

    startLesson(app, {.card = 2});
    playToResult(app);
    returnHome(app);
    EXPECT_FALSE(app.isShown("Popup_Survey"));
}

// The feedback is asked for by itself once the learner is home from their first lesson: an offer answered after a
// failed try, once the learner has gone into the next lesson, is not made over it, but at the next return home.
TEST_F(Lab, TheFeedbackAnsweredOnceTheLearnerIsInTheNextLessonIsAskedForBackHome) {
    signInAs(app);
    app.server.db().run("DELETE FROM common_flags WHERE key = 'LearningFeedbackOffered'");
    startLesson(app);
    playToResult(app);
    // The count is taken before the fault is planted, so that the checks below are relative: one
    // more is the refused request, two more is the retry.
    const int before = app.server.count("CommonFlagValueReq");
    app.server.inject("CommonFlagValueReq", {.refuses = true});
    returnHome(app);
    app.waitUntil([&] { return app.server.count("CommonFlagValueReq") == before + 1 && !app.isWaiting(); },
                  "the offer refused once");
    startLesson(app, {.card = 2});
    app.waitUntil([&] { return app.server.count("CommonFlagValueReq") == before + 2; }, "the offer asked again", 15);
    // Gives the retry's answer time to act. Without it, the check below could pass merely because
    // the answer had not been handled yet.
    app.step(1);
    EXPECT_FALSE(app.isShown("Popup_Survey")) << "asked for over the lesson";
    playToResult(app);
    returnHome(app);
    app.waitFor("Popup_Survey");
}

TEST_F(Lab, OutsideKoreaTheLabStaysHidden) {
    app.server.replace("services/settings", R"({"BETA_EXP_ENABLE": "true"})");
    signInAs(app);
    app.tap("bt_FloatingPlusButton");
    // Waiting for another button of the menu shows that it is open; only then does the missing
    // bt_Lab mean anything.
    app.waitFor("bt_Mail");
    EXPECT_FALSE(app.isShown("bt_Lab"));
    EXPECT_EQ(UtilPlayerPrefs::GetString(UtilPlayerPrefs::Type::SawLabEvent), "");
}

TEST_F(Lab, InKoreaTheLabShowsWhileSwitchedOnAndKeepsThePageAddress) {
    arriveInKorea();
    // Checked before the menu is opened: arriving home is enough to store the address, with no
    // visit to the lab.
    EXPECT_EQ(UtilPlayerPrefs::GetString(UtilPlayerPrefs::Type::SawLabEvent),
              RemoteConfigManager::Instance().GetStringValue(Key::BETA_EXP_URL));
    app.tap("bt_FloatingPlusButton");
    app.waitFor("bt_Lab");
    app.screenshot("lab-home-menu");
    app.quit();

    // The country answer is left as it was, so the missing switch alone accounts for the hidden
    // button.
    app.server.replace("services/settings", "{}");
    app.signIn();
    app.tap("bt_FloatingPlusButton");
    app.waitFor("bt_Mail");
    EXPECT_FALSE(app.isShown("bt_Lab"));
}

TEST_F(Lab, TheBetaPageStartsTheExamAndPaysItsRewardOnce) {
    arriveInKorea();
    openBetaPage();
    EXPECT_TRUE(app.showsText("Conversation courses"));
    EXPECT_FALSE(app.canTap("bt_Play"));
    app.screenshot("lab-beta-page");
    app.tap("bt_Choice1");
    app.tap("bt_Play");
    app.waitFor("Popup_Exam");
    app.waitUntilGone("Popup_BetaExperience");
    // The exam is dropped unanswered. Having started it is enough for bt_Choice3 to become
    // playable below.
    Popup_Exam::DeleteImmediate();

    const int rubies = MyAccount::Ruby();
    const int keys = MyAccount::GoldKey();
    openBetaPage();
    app.tap("bt_Choice3");
    app.waitUntil([&] { return app.canTap("bt_Play"); }, "the reward to be open");
    app.tap("bt_Play");
    app.waitFor("Popup_UGUI_TreasureChest");
    // The balances are only compared as greater, so the size of the reward can change without
    // breaking the test.
    EXPECT_GT(MyAccount::Ruby(), rubies);
    EXPECT_GT(MyAccount::GoldKey(), keys);
    app.waitFor("Popup_UGUI_TreasureChest/bt_Ok");
    app.screenshot("lab-beta-reward");
    app.tap("Popup_UGUI_TreasureChest/bt_Ok");
    app.tap("Popup_UGUI_TreasureChest/bt_Ok");
    app.waitUntilGone("Popup_BetaExperience");

    openBetaPage();
    app.tap("bt_Choice3");
    app.waitFor("Popup_BetaExperience");
    app.step(1);
    EXPECT_FALSE(app.canTap("bt_Play")) << "the reward is paid once";

    app.tap("bt_Choice4");
    EXPECT_EQ(app.waitForText("bt_Play"), "Try the challenge");
    app.tap("bt_Play");
    app.waitFor("Popup_Courses");
    app.waitUntilGone("Popup_BetaExperience");
    EXPECT_THAT(BetaCourses::Instance().ContentsTypes, testing::ElementsAre(ContentsType::SmallTalk));
    app.screenshot("lab-beta-courses");
}

TEST_F(Lab, TheBetaPagesExamPassedCountsForTheWeeksRanking) {
    arriveInKorea();
    openBetaPage();
    app.tap("bt_Choice1");
    app.tap("bt_Play");
    app.waitFor("Popup_Exam/ExamStartUI");
    app.tap("bt_Start");
    TutorialPlayer(app).answerTheExam(true);
    app.waitFor("sp_Submitted");
    app.waitFor("Popup_Exam/bt_Detail", 10);
    const int score = app.waitForText("t_ResultScore").toInt();
    // toInt gives 0 for text that is not a number, so this stops the test before a meaningless
    // score is compared with the ranking and the week's best.
    ASSERT_GT(score, 0);
    EXPECT_NE(app.waitForText("t_RankNum"), "0");
    app.screenshot("lab-beta-exam-ranked");
    // The paper over the page's list of cards has no range, and its sheet no empty row for one.
    app.tap("Popup_Exam/bt_Detail");
    app.waitFor("ExamResultDataUI/t_Time");
    EXPECT_FALSE(app.isShown("ExamResultDataUI/t_RangeTitle"));
    app.screenshot("lab-beta-exam-detail", 2);
    // The query gives an optional: a missing row makes the comparison fail instead of being read
    // as a score.
    EXPECT_EQ(
        app.server.db().value<int>(
            "SELECT value FROM ranking_scores WHERE kind = ? AND learner_id = (SELECT id FROM learners WHERE guid = ?)",
            RankingKind::ProficiencyTest, MyAccount::UserGUID()),
        score);

    // The page's next exam shows that score as the week's best, as home's does.
    app.tap("Popup_Exam/bt_Quit");
    app.waitForHome();
    openBetaPage();
    app.tap("bt_Choice1");
    app.tap("bt_Play");
    app.waitFor("Popup_Exam/ExamStartUI");
    EXPECT_EQ(app.waitForText("t_WeeklyScore"), QString::number(score));
    app.screenshot("lab-beta-exam-weeks-best", 1);
}

TEST_F(Lab, AnExamWhoseCardsCannotBeLoadedSaysSoAndLeavesThePageToTryAgain) {
    arriveInKorea();
    openBetaPage();
    // Cards already downloaded would let the exam start without asking the server, and the fault
    // below would never be met.
    HTTPDownloader::Instance().ClearCards();
    app.server.inject("/Cards/", {.times = TestServer::Always, .refuses = true});
    app.tap("bt_Choice1");
    app.tap("bt_Play");
    app.waitUntilTextShows("The cards could not be loaded. Please try again.");
    app.screenshot("lab-exam-failed");
    EXPECT_FALSE(Popup_Exam::Exists());
    // Shows that the message came after real requests for cards, not from a failure before them.
    EXPECT_GT(app.server.count("/Cards/"), 0);

    app.server.heal();
    app.waitUntil([&] { return app.canTap("bt_Play"); }, "the page to take a tap again");
    // The choice made before the failure still holds, so Play is tapped without choosing again.
    app.tap("bt_Play");
    app.waitFor("Popup_Exam");
    app.waitUntilGone("Popup_BetaExperience");
}

TEST_F(Lab, QuizPlaysFromThePageAreLimitedToThreeAUtcDay) {
    arriveInKorea(R"({"BETA_EXP_ENABLE": "true", "BETA_EXP_LIMIT": "true"})");
    ASSERT_TRUE(RemoteConfigManager::Instance().GetBoolValue(Key::BETA_EXP_LIMIT));
    // Plays are kept by UTC day, so a local date could plant the count under the wrong one.
    const QString today = QDateTime::currentDateTimeUtc().date().toString(Qt::ISODate);
    // The five plays of the old day must not count. Today's two leave 3 - 2 = 1, shown as "Play 1
    // / 3", and playing raises today's count to 3.
    UtilPlayerPrefs::SetStringWithAccount(UtilPlayerPrefs::Type::BetaExpPlayableCount,
                                          QString(R"({"2020-01-01": 5, "%1": 2})").arg(today));
    openBetaPage();
    app.tap("bt_Choice2");
    EXPECT_EQ(app.waitForText("bt_Play"), "Play 1 / 3");
    app.tap("bt_Play");
    app.waitUntil([] { return Engine::scenes().activeSceneName() == "QuizQuiz"; }, "the quiz game");
    EXPECT_EQ(Popup_BetaExperience::GetTodayPlayableCount(), 3);
}

// The page reads today's plays as it shows and again when the day turns, not meanwhile; the plays left are those of
// the moment Play is tapped, not of when the page opened: a play used meanwhile counts, and a new UTC day starts the
// count again.
TEST_F(Lab, APageLeftOpenReadsTodaysPlaysAsItShowsAtMidnightAndAtATap) {
    struct Case {
        const char* name;
        int playsAtOpening;
        int playsMeanwhile;
        bool dayTurns;
        bool plays;
    };
    // The last case plays, and so leaves home.
    const Case cases[] = {{"a play used meanwhile", 2, 1, false, false}, {"the day turned", 3, 0, true, true}};
    // Two minutes before midnight: 120 seconds later it is exactly 00:00 on 2 March.
    const QDateTime lateAtNight(QDate(2027, 3, 1), QTime(23, 58), Qt::UTC);
    app.server.setClock(lateAtNight);
    arriveInKorea(R"({"BETA_EXP_ENABLE": "true", "BETA_EXP_LIMIT": "true"})");
    WallClock::set(lateAtNight);
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        UtilPlayerPrefs::SetStringWithAccount(UtilPlayerPrefs::Type::BetaExpPlayableCount,
                                              QString(R"({"2027-03-01": %1})").arg(each.playsAtOpening));
        openBetaPage();
        app.tap("bt_Choice2");
        // The label shows the plays left: 3 - 2 = 1 in the first case, 3 - 3 = 0 in the second.
        const QString asOpened = QString("Play %1 / 3").arg(3 - each.playsAtOpening);
        EXPECT_EQ(app.waitForText("bt_Play"), asOpened);
        // Changes the stored count behind the open page. The first case goes from 2 to 3 while the
        // label still says one is left; the second stays at 3.
        UtilPlayerPrefs::SetStringWithAccount(
            UtilPlayerPrefs::Type::BetaExpPlayableCount,
            QString(R"({"2027-03-01": %1})").arg(each.playsAtOpening + each.playsMeanwhile));
        // Two minutes go by, over midnight or not.
        if (each.dayTurns)
            WallClock::set(lateAtNight.addSecs(120));
        app.step(120);
        EXPECT_EQ(app.waitForText("bt_Play"), each.dayTurns ? QString("Play 3 / 3") : asOpened)
            << "read again at midnight only";
        // In the first case the label still offers a play, but the tap finds 3 stored and refuses.
        // In the second, the new day has no entry, so the play is allowed and stored as 1.
        app.tap("bt_Play");
        if (each.plays) {
            app.waitUntil([] { return Engine::scenes().activeSceneName() == "QuizQuiz"; }, "the quiz game");
            EXPECT_EQ(Popup_BetaExperience::GetTodayPlayableCount(), 1) << "the new day's first";
        } else {
            app.waitUntilTextShows("You have played 3 times today. Come back tomorrow!");
            // The refusal also closes the page, which leaves home free for the next case to open
            // it again.
            app.waitUntilGone("Popup_BetaExperience");
            EXPECT_EQ(Popup_BetaExperience::GetTodayPlayableCount(), 3);
        }
    }
}

TEST_F(Lab, AnEventPictureShowsOnceLoadedAndAPopupClosedBeforeItComesIsLeftAlone) {
    signInAs(app, {.studied = 1});
    Popup_TextureEvent::Create("");
    EXPECT_FALSE(Popup_TextureEvent::Exists());

    const QString picture = UserCardProcessor::GetBasicCardInfo(ContentsType::EverydayLife, 1)->cardImageUrl;
    // The delay of two seconds holds for one request. The popup is closed within it, and the three
    // seconds stepped afterwards let the late picture arrive with no popup to show it.
    app.server.inject(QUrl(picture).path(), {.times = 1, .delayMs = 2000});
    Popup_TextureEvent::Create(picture);
    app.waitFor("Popup_TextureEvent");
    app.tap("bt_Close");
    app.waitUntilGone("Popup_TextureEvent");
    app.step(3);

    Popup_TextureEvent::Create(picture);
    const QQuickItem* shown = app.waitFor("wt_Texutre");
    // The item can be found before its picture is ready, so its opacity tells when it really
    // shows.
    app.waitUntil([&] { return shown->opacity() == 1; }, "the picture to show");
    EXPECT_TRUE(Popup_TextureEvent::Instance()->picture()->hasTexture());
    app.screenshot("lab-event-picture");
    app.back();
    app.waitUntilGone("Popup_TextureEvent");
}

TEST_F(Lab, AnEventPictureThatCannotBeLoadedSaysSoAndTheBoxStillCloses) {
    signInAs(app, {.studied = 1});
    const QString picture = UserCardProcessor::GetBasicCardInfo(ContentsType::EverydayLife, 1)->cardImageUrl;
    // A picture kept from earlier would show without a request, and the refusal would not be met.
    HTTPDownloader::Instance().ClearCardTextures();
    app.server.inject(QUrl(picture).path(), {.times = TestServer::Always, .refuses = true});
    Popup_TextureEvent::Create(picture);
    app.waitUntilTextShows("The picture could not be loaded.");
    app.screenshot("lab-event-picture-failed");
    // Only the picture is hidden: the box itself stays open, so its close button must still work.
    EXPECT_FALSE(app.isShown("Popup_TextureEvent/wt_Texutre"));
    app.tap("bt_Close");
    app.waitUntilGone("Popup_TextureEvent");
}

} // namespace
