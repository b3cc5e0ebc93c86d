/*
 * Plays the real-prize event through the screens from home's icon to the form, and checks both
 * what the learner sees and what reaches the test server. The server's database carries the state:
 * quests marked done there before the popup opens, and claims and sent details that outlast a
 * relaunch. Each relaunch names the country again, since the event's icon is hidden elsewhere.
 * Failures are staged by refusing one picture, holding one answer back or moving the server's
 * clock, always before the step that meets them.
 */
#include "model/MyAccount.h"
#include "protocol/Common.h"
#include "protocol/Etc.h"
#include "support/Journey.h"
#include "support/JourneyHome.h"
#include "support/JourneyLesson.h"

#include <QDateTime>
#include <QQuickItem>

namespace {

using Submission = ThPacket::Etc::RealRewardEventPrivacyInfoSubmitNtf;

// The helpers follow one another: arriveAsAlmostWinner, then openTheEvent, then claimTheQuests.
// winAndComeBack runs all three and stops on the form's contact page; a test fills that page in
// itself and then calls rateAndSend, which starts from page 3.
class RealReward : public Journey {
protected:
    /// In Korea, as the command line says, with every quest of the event done but not yet claimed.
    void arriveAsAlmostWinner() {
        signInAs(app, {.studied = 3, .arguments = {"--country", "KR"}});
        // Signing in has to come first: the row is looked up by the guid of the learner now signed
        // in, and the result is dereferenced without a check.
        const qint64 me =
            *app.server.db().value<qint64>("SELECT id FROM learners WHERE guid = ?", MyAccount::UserGUID());
        // One count under day 0 for each kind makes the quests done. No claim is written, so their
        // rewards are still there to be taken.
        for (const QuestCompleteType kind :
             {QuestCompleteType::Event_PassTheQuiz_1, QuestCompleteType::Event_Learning_Master})
            app.server.db().run("INSERT INTO quest_counts VALUES (?, ?, 0, 1)", me, kind);
    }

    /// Taps the event's icon on home, and waits for its popup with the prize's picture, which opens without a word of
    /// failure.
    void openTheEvent() {
        app.tap("bt_ChallengeEvent");
        app.waitFor("Popup_ChallengeEventProgress/wt_Reward");
        // Once the busy sign has gone the opening is over; checked any sooner, the two lines below
        // could pass before a failure had been told.
        app.waitUntilGone("Popup_UGUI_Spinner");
        EXPECT_FALSE(app.isShown("Popup_ToastMessage"));
        EXPECT_FALSE(app.showsText("The event could not be opened. Please try again."));
    }

    /// Claims both quests on the event's popup, and closes it.
    void claimTheQuests() {
        // Both rows have a button of the same name, so each tap goes through its own row. The two
        // seconds after it let one claim settle before the next.
        for (const QString quest : {"QuestItem_4005", "QuestItem_4001"}) {
            app.tap(quest + "/bt_Get");
            app.step(2);
        }
        app.back();
        app.waitUntilGone("Popup_ChallengeEventProgress");
    }

    /// Claims both quests on the event's popup, and comes home again, where the prize is announced; the screens then
    /// speak `language`.
    void winAndComeBack(LanguageType language = LanguageType::English) {
        arriveAsAlmostWinner();
        openTheEvent();
        // Quests that are done do not win by themselves: the prize's button stays shut until both
        // are claimed.
        EXPECT_FALSE(app.canTap("bt_Reward")) << "nothing is won yet";
        app.screenshot("realreward-progress");
        claimTheQuests();
        app.relaunchIn(language, {"--country", "KR"});
        app.waitFor("Popup_ChallengeEventReward");
        // Waited for apart from the popup, which also opens without its picture and then shows a
        // message instead.
        app.waitFor("Popup_ChallengeEventReward/wt_Reward");
        // Winning in another language saves under a second name, so that it does not replace the
        // English picture.
        app.screenshot(language == LanguageType::English ? "realreward-won" : "realreward-won-other");
        app.tap("Popup_ChallengeEventReward/bt_Reward");
        app.waitFor("Popup_ChallengeEventSurvey");
        app.screenshot("realreward-form-intro");
        app.tap("bt_Next");
    }

    /// The age group and the rating, then the last page's button.
    void rateAndSend() {
        app.waitFor("go_Page_3");
        // Next needs both the age group and the rating; it is tried with neither, then with the
        // age alone.
        EXPECT_FALSE(app.canTap("bt_Next"));
        app.tap("tg_Age3");
        EXPECT_FALSE(app.canTap("bt_Next")) << "no rating yet";
        // Three quarters of the way along is sent as a rating of 4, and the age button above as
        // age group 30.
        app.slide("sl_Star", 0.75);
        app.screenshot("realreward-form-rating");
        app.tap("bt_Next");
        app.waitFor("go_Page_4");
        app.tap("bt_Reward");
        app.waitUntilGone("Popup_ChallengeEventSurvey");
        // The count runs from the start of the test, so this helper serves only the first sending
        // in a test; after a second the count would be 2 and the wait would fail.
        app.waitUntil([&] { return app.server.count("RealRewardEventPrivacyInfoSubmitNtf") == 1; }, "the details");
    }
};

TEST_F(RealReward, AnEventWhosePicturesCannotBeLoadedSaysSoAndOpensOnceTheyCan) {
    arriveAsAlmostWinner();
    // Refused every time until heal() is called, so that asking again cannot bring the picture
    // meanwhile.
    app.server.inject("/RealReward/prize.svg", {.times = TestServer::Always, .refuses = true});
    app.tap("bt_ChallengeEvent");
    app.waitUntilTextShows("The event could not be opened. Please try again.");
    app.waitUntilGone("Popup_UGUI_Spinner");
    app.screenshot("realreward-failed");
    EXPECT_FALSE(app.isShown("Popup_ChallengeEventProgress"));
    EXPECT_GT(app.server.count("/RealReward/prize.svg"), 0);

    app.server.heal();
    // openTheEvent expects no toast, so the one left by the failure has to go first.
    app.waitUntilGone("Popup_ToastMessage", 10);
    openTheEvent();
}

TEST_F(RealReward, AWinnerWhosePictureCannotBeLoadedIsStillToldOfThePrizeAndReachesTheForm) {
    arriveAsAlmostWinner();
    openTheEvent();
    claimTheQuests();
    // Only the winner's picture is refused, and only after the claims: the event's popup needs the
    // other one to open.
    app.server.inject("/RealReward/winner.svg", {.times = TestServer::Always, .refuses = true});
    app.relaunchIn(LanguageType::English, {"--country", "KR"});
    app.waitFor("Popup_ChallengeEventReward", 15);
    EXPECT_EQ(app.waitForText("Popup_ChallengeEventReward/tmp_Failed"), "The prize's picture could not be loaded.");
    EXPECT_GT(app.server.count("/RealReward/winner.svg"), 0);
    app.screenshot("realreward-won-without-picture");
    app.tap("Popup_ChallengeEventReward/bt_Reward");
    app.waitFor("Popup_ChallengeEventSurvey");
}

// The prize is told of while friends' news is asked for on the same arrival: the news answered first takes the busy
// sign away, and the prize still opens, with the news after it.
TEST_F(RealReward, APrizeAskedForWhileTheFriendsNewsComesStillOpensAndTheNewsFollows) {
    arriveAsAlmostWinner();
    openTheEvent();
    claimTheQuests();
    // The friend's greeting, set for hours on, is brought to now: hours that passed could bring the service's next
    // day, and its attendance, with them.
    const qint64 now = QDateTime::currentSecsSinceEpoch();
    // Only news dated ahead is moved: a greeting due at now + 7200 becomes now - 60, a minute old,
    // while news already due keeps its time.
    app.server.db().run("UPDATE friend_news SET written = ? WHERE written > ? AND learner_id = "
                        "(SELECT id FROM learners WHERE guid = ?)",
                        now - 60, now, MyAccount::UserGUID());
    app.quit();
    // Counted after quitting, so that nothing the earlier session asks for can upset the exact "+
    // 1" waits below.
    const int news = app.server.count("FriendNewsReq_V2");
    const int prize = app.server.count("RealRewardEventRewardInfoReq");
    app.whileHeld(
        "RealRewardEventRewardInfoReq",
        [&] {
            app.launch({"--country", "KR"});
            app.waitUntil([&] { return app.server.count("RealRewardEventRewardInfoReq") == prize + 1; },
                          "the prize asked for", 30);
            app.waitUntil([&] { return app.server.count("FriendNewsReq_V2") == news + 1; }, "the news asked for");
            // The prize's request has arrived but its answer is still held; these two seconds let
            // the news be answered and taken first, which is the order under test.
            app.step(2);
        },
        JourneyDriver::Held::Answer);
    app.waitFor("Popup_ChallengeEventReward/wt_Reward", 15);
    EXPECT_FALSE(app.isShown("Popup_UGUI_FriendsNews")) << "the news waits for the prize";
    app.closeByBack("Popup_ChallengeEventReward");
    app.waitFor("Popup_UGUI_FriendsNews/t_News");
}

// The last quest claimed on the event's popup wins the prize there and then: its button leads to the form at once.
TEST_F(RealReward, TheLastQuestClaimedOnThePopupOpensThePrizeAtOnce) {
    arriveAsAlmostWinner();
    openTheEvent();
    EXPECT_FALSE(app.canTap("Popup_ChallengeEventProgress/bt_Reward"));
    // claimTheQuests is not used here because it closes the popup, and this test needs it open.
    for (const QString quest : {"QuestItem_4005", "QuestItem_4001"}) {
        app.tap(quest + "/bt_Get");
        app.step(2);
    }
    app.waitUntil([&] { return app.canTap("Popup_ChallengeEventProgress/bt_Reward"); }, "the prize's button", 10);
    EXPECT_EQ(app.waitForText("Popup_ChallengeEventProgress/bt_Reward"), "Claim the prize");
    app.screenshot("realreward-progress-won");
    app.tap("Popup_ChallengeEventProgress/bt_Reward");
    app.waitFor("Popup_ChallengeEventSurvey");
}

TEST_F(RealReward, AWinnerOf14OrOlderSendsPhoneAgeAndRatingAndNoGuardian) {
    winAndComeBack();
    app.waitFor("go_Page_2");
    EXPECT_TRUE(app.showsText(MyAccount::NickName()));
    EXPECT_FALSE(app.canTap("bt_Next"));
    app.type("i_Phone", "010-1234-5678");
    EXPECT_FALSE(app.canTap("bt_Next")) << "no consent yet";
    // The guardian's fields appear only once the learner says they are a minor.
    EXPECT_FALSE(app.isShown("i_ParentsName"));
    app.tap("tg_InfoAgree");
    app.screenshot("realreward-form-contact");
    app.tap("bt_Next");
    rateAndSend();

    const Submission sent = app.server.last<Submission>();
    EXPECT_EQ(sent.phoneNumber, "010-1234-5678");
    EXPECT_EQ(sent.ageGroup, 30);
    EXPECT_EQ(sent.starRating, 4);
    EXPECT_TRUE(*sent.over14YearsOld);
    // For a learner of 14 or older the guardian's fields are left unset, not sent as empty text.
    EXPECT_FALSE(sent.parentName.isSet());
    EXPECT_FALSE(sent.parentRelation.isSet());
    EXPECT_FALSE(sent.parentEmail.isSet());

    openTheEvent();
    EXPECT_EQ(app.waitForText("bt_Reward"), "Change my details");
    app.tap("bt_Reward");
    app.waitFor("Popup_ChallengeEventSurvey");
    app.tap("bt_Next");
    EXPECT_EQ(app.waitFor("i_Phone")->property("text").toString(), "010-1234-5678") << "the details sent before";
    // Next stayed shut above until consent was given, so being open here shows that consent need
    // not be given again.
    EXPECT_TRUE(app.canTap("bt_Next"));

    app.relaunchIn(LanguageType::Japanese, {"--country", "KR"});
    openTheEvent();
    EXPECT_EQ(app.waitForText("bt_Reward"), "情報を変更する");
    app.screenshot("realreward-progress-japanese");
}

TEST_F(RealReward, DetailsChangedAfterTheirDayAreKeptBackAndTheLearnerIsToldSo) {
    winAndComeBack();
    app.type("i_Phone", "010-1234-5678");
    app.tap("tg_InfoAgree");
    app.tap("bt_Next");
    rateAndSend();

    openTheEvent();
    EXPECT_EQ(app.waitForText("bt_Reward"), "Change my details");
    app.tap("bt_Reward");
    app.waitFor("Popup_ChallengeEventSurvey");
    app.tap("bt_Next");
    app.waitFor("i_Phone");
    app.type("i_Phone", "010-9876-5432");
    app.tap("bt_Next");
    app.waitFor("go_Page_3");
    // 25 hours, one more than the day allowed. The form is already open, so the refusal can come
    // only when the details are sent.
    app.server.advanceClock(25 * 3600); // the day in which they could be changed has passed meanwhile
    // Page 3 is passed untouched: the age and rating sent before still stand.
    app.tap("bt_Next");
    app.waitFor("go_Page_4");
    app.tap("bt_Reward");

    app.waitUntilTextShows("Your details can no longer be changed.");
    EXPECT_TRUE(app.isShown("Popup_ChallengeEventSurvey")) << "not closed as if sent";
    app.screenshot("realreward-form-too-late");
    // Still the one sending from rateAndSend: the late change never went out, and the database
    // below keeps the first number.
    EXPECT_EQ(app.server.count("RealRewardEventPrivacyInfoSubmitNtf"), 1);
    app.tap("Popup_UGUI_MessageBox/bt_Ok");
    app.waitUntilGone("Popup_ChallengeEventSurvey");
    app.waitFor("Popup_ChallengeEventProgress/wt_Reward");
    EXPECT_EQ(app.waitForText("bt_Reward"), "Prize on its way");
    EXPECT_FALSE(app.canTap("bt_Reward"));
    EXPECT_EQ(*app.server.db().value<QString>("SELECT phone FROM real_reward"), "010-1234-5678");
}

TEST_F(RealReward, AMinorsGuardianIsAskedForAndSent) {
    winAndComeBack(LanguageType::Korean);
    app.type("i_Phone", "011-123-4567");
    app.tap("tg_MinorAgree");
    app.waitFor("i_ParentsName");
    app.type("i_ParentsName", "K");
    app.type("i_ParentsRelation", "mother");
    app.type("i_ParentsMail", "mina@example.com");
    app.tap("tg_ParentsAgree");
    // All else on the page is filled in, so the short name alone keeps Next shut; the longer one
    // opens it.
    EXPECT_FALSE(app.canTap("bt_Next")) << "a name of one character";
    app.type("i_ParentsName", "Kim Mina");
    app.screenshot("realreward-form-guardian-korean");
    app.tap("bt_Next");
    rateAndSend();

    const Submission sent = app.server.last<Submission>();
    EXPECT_FALSE(*sent.over14YearsOld);
    EXPECT_EQ(sent.parentName, "Kim Mina");
    EXPECT_EQ(sent.parentRelation, "mother");
    EXPECT_EQ(sent.parentEmail, "mina@example.com");
}

TEST_F(RealReward, ElsewhereTheIconStaysHidden) {
    signInAs(app, {.arguments = {"--country", "JP"}});
    // Gives the icon a second in which to appear, as its absence straight after signing in would
    // prove little.
    app.step(1);
    EXPECT_FALSE(app.isShown("bt_ChallengeEvent"));
}

} // namespace
