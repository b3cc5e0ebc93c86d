/*
 * Plays the monthly challenges as a learner would: controls are tapped by path, and the outcome is
 * read from what shows, from the requests the test server counted and from its database. A journey
 * signs in at a chosen moment, opens the list, joins a card and goes on to its details, rewards or
 * friends, with each popup opened from the one before. The server's clock and the game's are
 * separate and have to agree, and a new sign-in starts the game's anew. The last suite puts one
 * join through several interruptions and expects the same end state.
 */
#include "core/Port.h"
#include "core/WallClock.h"
#include "courses/Entries.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/SceneManager.h"
#include "events/challenges/Popup_NewChallenge.h"
#include "events/challenges/Popup_NewChallengeDetail.h"
#include "events/challenges/Popup_NewChallengeInvite.h"
#include "model/MyAccount.h"
#include "protocol/Challenge.h"
#include "protocol/Login.h"
#include "protocol/StudyMember.h"
#include "server/Database.h"
#include "services/links/DynamicLinksManager.h"
#include "support/Journey.h"
#include "support/JourneyFriends.h"
#include "support/JourneyHome.h"
#include "support/JourneyInterruptions.h"
#include "support/JourneyItems.h"
#include "support/JourneyLesson.h"

#include <QQuickItem>
#include <QRegularExpression>
#include <QSignalSpy>

namespace {

/// 200,000 seconds before the end of May in the service's calendar, which ends at 15:00 UTC on the 31st.
const QDateTime MayEnding = QDateTime(QDate(2026, 5, 31), QTime(15, 0), Qt::UTC).addSecs(-200000);
// Paths of the three cards in the list popup. Tests append a child such as /bt_Join to them,
// wrapped in QString because two plain character pointers cannot be added.
constexpr auto Combo = "Popup_NewChallenge/NewChallengeGroup_ComboCount";
constexpr auto Cards = "Popup_NewChallenge/NewChallengeGroup_ObtainCardCount";
constexpr auto FriendTurns = "Popup_NewChallenge/NewChallengeGroup_FriendTurnCount";

// Notes each call instead of opening a room, so a test can check where the study button leads
// while home stays up. Comparing the whole list also catches a room opened twice.
struct Lessons : LessonEntry {
    void openReviewRoom() override { opened.append("review"); }

    QStringList opened;
};

class Challenges : public Journey {
protected:
    // Moves both clocks of a running game to the same moment. Signing in needs an order of its
    // own, which signIn keeps.
    void setClock(const QDateTime& time) {
        WallClock::set(time);
        app.server.setClock(time);
    }

    /// A learner with one card studied, for whom home shows the challenges. The game's clock starts anew with it.
    void signIn(const QDateTime& time, int combo = 0) {
        // The server's clock goes first, so that whatever the server works out during the sign-in
        // falls in the wanted month. The game's clock follows the sign-in, which would otherwise
        // undo the setting.
        app.server.setClock(time);
        signInAs(app, {.studied = 1, .combo = combo});
        WallClock::set(time);
    }

    void openChallenges() {
        app.tap("NewChallengeControl");
        app.waitFor("Popup_NewChallenge");
    }

    // Takes the path of a card that is not joined yet. It returns while the joined overlay is up;
    // the details then open by themselves, and a caller that wants the list or the study button
    // also waits for go_Join to go.
    void join(const QString& card) {
        app.tap(card + "/bt_Join");
        app.waitFor("Popup_NewChallenge/go_Join");
    }

    /// A joined challenge's friends' ranking, and over it the list of friends to invite.
    void openInvitationList() {
        signIn(QDateTime(QDate(2026, 5, 2), QTime(0, 0), Qt::UTC));
        openChallenges();
        join(Cards);
        app.waitFor("Popup_NewChallengeDetail");
        app.tap("Popup_NewChallengeDetail/tg_Friends");
        // A nudge button shows that the friends' ranking has its rows before the invitations cover
        // it. The ex-friend test comes back to these rows.
        app.waitFor("Popup_NewChallengeDetail/bt_Wakeup");
        app.tap("Popup_NewChallengeDetail/bt_InviteFriends");
        app.waitFor("Popup_NewChallengeInvite/bt_Invite");
    }

    // Counts the signed-in learner's mails by the key of their text. A count query gives a row
    // even when nothing matches, so there is a value to dereference and no mail reads as 0.
    int mails(const QString& text) {
        return *app.server.db().value<int>(
            "SELECT count(*) FROM mails m JOIN learners l ON l.id = m.learner_id WHERE l.guid = ? AND m.str_index = ?",
            MyAccount::UserGUID(), text);
    }

    int goldKeys() { return app.goldKeysOnServer(); }
};

// The first request for the list is refused, which brings the try-again box and then a second
// request. Whatever the learner can do in between, they are expected to be on home still, with the
// list open.
TEST_F(Challenges, AListWhoseFirstTryFailsOpensOnlyWhileTheLearnerWaitsForIt) {
    signIn(QDateTime(QDate(2026, 5, 2), QTime(0, 0), Qt::UTC));
    app.server.inject("ChallengeInfoListReq", {.refuses = true});
    app.tap("NewChallengeControl");
    app.waitFor("Popup_UGUI_MessageBox"); // the try-again box
    // Finds out whether home takes a tap under the box. If it does, the tap on the next card has
    // to lead nowhere; if not, back is pressed instead. Both ways meet the same two expectations
    // below.
    const bool wentOn = app.canTap("bt_Start");
    if (wentOn) // the learner goes on to the next card
        app.tap("bt_Start");
    else
        app.back();
    // Two counts the refused request and the retry. The two seconds stepped afterwards let a late
    // popup or change of scene happen before the checks.
    app.waitUntil([&] { return app.server.count("ChallengeInfoListReq") == 2; }, "the list asked for again", 15);
    app.step(2);
    app.screenshot("ChallengesAfterARetry");
    const bool isHome = Engine::scenes().activeSceneName() == "Building" && !app.isShown("Popup_ReadyLearning1");
    EXPECT_TRUE(isHome) << "the learner was let go on, to " << Engine::scenes().activeSceneName().toStdString();
    EXPECT_TRUE(app.isShown("Popup_NewChallenge"));
}

// The combo is 34 before joining, yet the card starts from nothing and asks for the full 20 to
// bronze. One lesson later the combo is 35 and all of it counts: past 20 for bronze, 50 - 35 = 15
// more to silver, and 35 / 50 = 0.7 on the bar. The medal is then followed past the month's end to
// a mail that may come only once.
TEST_F(Challenges, AComboChallengeCountsTheLessonsAfterJoiningAndPaysItsMedalOnceAtTheMonthsEnd) {
    signIn(MayEnding, 34);
    openChallenges();
    // 200,000 s are about 2.3 days, which the card rounds up to 3.
    EXPECT_EQ(app.waitForText(QString(Combo) + "/t_Date"), "3 days left");
    EXPECT_EQ(app.waitForText(QString(Combo) + "/t_Title"), "[May] Combo Challenge");
    EXPECT_EQ(app.waitForText(QString(Combo) + "/t_CurrentUser"), "8 taking part");
    app.screenshot("Challenges");

    // The details are asked for 1.3 s into the joined overlay.
    join(Combo);
    // 0.5 s for the picture and 0.7 s more make 1.2 s, just short of the 1.3 s; the next 0.15 s go
    // past it. The steps have to stay on either side of that mark.
    app.screenshot("ChallengeJoined", 0.5);
    app.step(0.7);
    EXPECT_EQ(app.server.count("ChallengeTopRankingReq"), 0);
    app.step(0.15);
    app.waitUntil([&] { return app.server.count("ChallengeTopRankingReq") == 1; }, "the details", 1);
    app.waitFor("Popup_NewChallengeDetail");
    // The frame that opens it has the top twenty's rows in view; those below the fold come over the next frames.
    const QString ranked = "Popup_NewChallengeDetail/go_TotalPage/t_Score";
    app.screenshot("ChallengeDetailFirstFrame", 0);
    // The learner's own place stands apart from the ranking, so a single score would mean that the
    // ranking itself is still empty.
    EXPECT_GE(app.findAll(ranked).size(), 2) << "the learner's own place and the first";
    app.waitUntilGone("Popup_NewChallenge/go_Join");
    EXPECT_EQ(app.waitForText("Popup_NewChallengeDetail/t_GoalDetailTitle"), "My medal: none yet");
    EXPECT_EQ(app.waitForText("Popup_NewChallengeDetail/t_Remaining"), "20 more to bronze");
    app.screenshot("ChallengeDetail");
    EXPECT_EQ(app.findAll(ranked).size(), 1 + 9) << "the learner's own place and the nine taking part, the learner too";
    EXPECT_EQ(app.waitForText("Popup_NewChallengeDetail/t_CurrentUser"), "9 taking part") << "the learner counts";

    // Its study button leads to the classroom, whose lesson brings the combo to 35.
    app.tap("Popup_NewChallengeDetail/bt_ChallengeStudy");
    app.waitFor("Popup_ReadyLearning1");
    EXPECT_FALSE(app.isShown("Popup_NewChallenge"));
    app.step(0.1);
    app.tap("Popup_ReadyLearning1/bt_Start");
    waitForQuestion(app);
    playToResult(app);
    returnHome(app);

    openChallenges();
    const QQuickItem* bar = app.waitFor(QString(Combo) + "/sp_Progress");
    EXPECT_NEAR(bar->property("value").toDouble(), 0.7, 1e-9);
    EXPECT_EQ(app.waitForText(QString(Combo) + "/t_Remaining"), "15 more to silver");
    app.screenshot("ChallengeProgress");
    app.tap(QString(Combo) + "/bt_Detail");
    app.waitFor("Popup_NewChallengeDetail");
    EXPECT_EQ(app.waitForText("Popup_NewChallengeDetail/t_GoalDetailTitle"), "My medal: bronze");
    EXPECT_EQ(app.waitForText("Popup_NewChallengeDetail/t_CurrentUser"), "9 taking part");
    app.tap("Popup_NewChallengeDetail/bt_GoalDetail");
    app.waitFor("Popup_NewChallengeReward");
    EXPECT_EQ(app.waitForText("Popup_NewChallengeReward/RewardGroup_1/t_RewardDetail"), "Reach a combo of 100");
    // Group 1 belongs to the combo of 100 and holds two rewards. Group 3 holds one, the same
    // number that the finished bronze card shows further down.
    EXPECT_EQ(app.findAll("Popup_NewChallengeReward/RewardGroup_1/sp_Rewards").size(), 2);
    EXPECT_EQ(app.findAll("Popup_NewChallengeReward/RewardGroup_3/sp_Rewards").size(), 1);
    EXPECT_FALSE(app.isShown("Popup_NewChallengeReward/tmp_Count")); // the medals' pictures go without amounts
    app.screenshot("ChallengeRewards");
    // The popups lie one over another, so they are closed from the top down, each gone before the
    // next back is pressed.
    app.back();
    app.waitUntilGone("Popup_NewChallengeReward");
    app.back();
    app.waitUntilGone("Popup_NewChallengeDetail");
    app.back();
    app.waitUntilGone("Popup_NewChallenge");

    // The month ends: the finished challenge shows its medal and its rewards, which come once.
    setClock(MayEnding.addSecs(200001 + 86400)); // a day into June on the device too
    // Both clocks now stand one day and one second past the month's end. The popup was closed
    // before they moved, so this is its first opening in June.
    openChallenges();
    EXPECT_TRUE(app.isShown(QString(Combo) + "/bt_Join")) << "June's challenge is open";
    EXPECT_TRUE(app.waitForText(QString(Combo) + "/t_Title").startsWith("[June]"));
    app.tap("Popup_NewChallenge/tg_Done");
    // The finished page repeats the names of the open cards, so the page's own name in the path
    // keeps the two combo cards apart.
    const QString done = "Popup_NewChallenge/NewChallengeDonePage/NewChallengeGroup_ComboCount";
    // Grade 3 is the bronze medal, in step with RewardGroup_3 above.
    EXPECT_EQ(app.waitFor(done + "/sp_Grade")->property("grade").toInt(), 3);
    EXPECT_TRUE(app.waitForText(done + "/t_Title").startsWith("[May]"));
    EXPECT_TRUE(app.waitForText(done + "/t_Rank").startsWith("Rank: "));
    EXPECT_EQ(app.findAll(done + "/go_Rewards/Item").size(), 1);
    app.waitUntilTextShows("The medal's rewards are in your mailbox.");
    app.screenshot("ChallengeDone");
    // Leaving the finished tab and coming back has to reuse the list already fetched. The half
    // second gives a needless second request time to go out.
    app.tap("Popup_NewChallenge/tg_InProgress");
    app.tap("Popup_NewChallenge/tg_Done");
    app.step(0.5);
    EXPECT_EQ(app.server.count("ChallengeCompletedListReq"), 1) << "the finished list is asked for once";
    app.back();
    app.waitUntilGone("Popup_NewChallenge");
    // Another opening in the same month is another chance for the rewards to be paid, so the mails
    // are counted only after it.
    openChallenges();
    app.back();
    EXPECT_EQ(mails("mail_challenge_reward"), 1);

    // Taking the amount before the claim makes the check one of the gain, whatever the learner
    // had. It is checked again a second after the claim, to see that the 15 keys came once.
    const int keys = goldKeys();
    openMailbox(app);
    QQuickItem* reward = app.waitForShowing("MailListItem", "challenge of month 5");
    app.screenshot("ChallengeRewardMail");
    claimMail(app, reward, [&] { return goldKeys() == keys + 15; }, "the bronze medal's 15 gold keys");
    app.step(1);
    EXPECT_EQ(goldKeys(), keys + 15);
}

// Left open over the month's turn, an open card shows its challenge finished and no longer offers to join it; a tap
// where its Join was asks nothing of the server. A joined card no longer says it is in progress.
TEST_F(Challenges, LastMonthsOpenCardShowsItselfFinishedAtTheTurnAndOffersNoJoin) {
    // Starts 300 s before the turn and later moves on by 360 s, to 60 s past it. One card is
    // joined and two are left, so both kinds of open card are on screen when the month ends.
    signIn(MayEnding.addSecs(200000 - 300));
    openChallenges();
    join(Cards);
    app.closeByBack("Popup_NewChallengeDetail");
    app.waitUntilGone("Popup_NewChallenge/go_Join");
    EXPECT_TRUE(app.isShown(QString(Cards) + "/t_OngoingStatus"));
    // 300 s still count as a whole day, because days are rounded up.
    EXPECT_EQ(app.waitForText(QString(Combo) + "/t_Date"), "1 day left");
    ASSERT_TRUE(app.canTap(QString(Combo) + "/bt_Join")) << app.hindrance(QString(Combo) + "/bt_Join").toStdString();
    // Taken while the button shows, since it is gone once the card is finished. The centre is
    // turned from window into stage coordinates for tapAt.
    const QPointF joinAt = app.stage()->mapFromScene(JourneyItems::windowCentre(app.find(QString(Combo) + "/bt_Join")));
    ASSERT_EQ(app.server.count("ChallengeJoinReq"), 1);
    // Server and game move by the same 360 s while the popup stays open, so the cards have to
    // notice their end by themselves.
    app.server.advanceClock(360);
    app.step(360);
    EXPECT_EQ(app.waitForText(QString(Combo) + "/t_Date"), "Finished") << "the card's end has come while it shows";
    for (const char* card : {Combo, FriendTurns}) {
        EXPECT_FALSE(app.isShown(QString(card) + "/bt_Join")) << card;
        EXPECT_FALSE(app.isShown(QString(card) + "/tt_RewardIcon")) << card;
        EXPECT_FALSE(app.isShown(QString(card) + "/t_CurrentUser")) << card;
    }
    EXPECT_FALSE(app.isShown(QString(Cards) + "/t_OngoingStatus")) << "the joined challenge has ended too";
    app.screenshot("ChallengeOpenCardAfterTheTurn");
    // Forgets the requests made so far, so that an empty list of paths speaks for the tap alone.
    // The two seconds after the tap give a request time to go out.
    app.server.forgetRequests();
    app.tapAt(joinAt);
    app.step(2);
    EXPECT_EQ(app.server.paths(), QStringList()) << "a tap where Join was sends nothing";
}

// A list that comes with no time left on a challenge still offers Join: a tap tells the learner that the challenge is
// over, and asks nothing of the server.
TEST_F(Challenges, AJoinOnACardThatCameWithNoTimeLeftIsToldTheChallengeIsOver) {
    signIn(QDateTime(QDate(2026, 5, 2), QTime(0, 0), Qt::UTC));
    using ThPacket::Challenge::ChallengeInfo;
    // One entry for each kind, none joined and each with no time left. The clocks stand at 2 May,
    // so it is this prepared answer alone that says the time is up.
    QList<std::shared_ptr<ChallengeInfo>> infos;
    for (const auto kind : {ChallengeType::ComboCount, ChallengeType::ObtainCardCount, ChallengeType::FriendTurnCount})
        infos.append(std::make_shared<ChallengeInfo>(ChallengeInfo{.challengeType = kind,
                                                                   .challengerCount = 3,
                                                                   .friendChallengerCount = 0,
                                                                   .joined = false,
                                                                   .endRemainTime = 0,
                                                                   .progressValue = 0}));
    app.server.answer<ThPacket::Challenge::ChallengeInfoListReq>({.infos = infos});
    openChallenges();
    // A card that arrives with nothing left reads 0 days, while one that runs out on screen reads
    // Finished.
    EXPECT_EQ(app.waitForText(QString(Cards) + "/t_Date"), "0 days left");
    EXPECT_TRUE(app.isShown(QString(Cards) + "/t_Goal"));
    app.tap(QString(Cards) + "/bt_Join");
    app.waitUntilTextShows("This challenge is over. Open the challenges again for this month's.");
    app.screenshot("ChallengeJoinWithNoTimeLeft", 0.2);
    EXPECT_EQ(app.server.count("ChallengeJoinReq"), 0) << "the game knows the card's end";
    EXPECT_FALSE(app.isShown("Popup_NewChallenge/go_Join"));
    EXPECT_TRUE(app.isShown(QString(Cards) + "/bt_Join")) << "the card is still one to join";
}

// A server may refuse a join for its own reasons: while the card's challenge runs, that is not told as its end.
TEST_F(Challenges, AJoinRefusedWhileTheChallengeRunsSaysNothingOfItsEnd) {
    signIn(QDateTime(QDate(2026, 5, 2), QTime(0, 0), Qt::UTC));
    openChallenges();
    // An answer that arrives and says no, for a challenge that still has weeks to run.
    app.server.answer<ThPacket::Challenge::ChallengeJoinReq>({.success = false});
    app.tap(QString(Cards) + "/bt_Join");
    // Both halves are needed: the count shows that the request reached the server, but the game
    // may still be waiting for the answer then. Looking too early would find no message simply
    // because nothing had come back.
    app.waitUntil([this] { return app.server.count("ChallengeJoinReq") == 1 && !app.isWaiting(); }, "the answer");
    app.step(1);
    // Keep this wording the same as in the test of a card with no time left. A changed text would
    // fail there, but here the check would go on passing without looking for the real message.
    EXPECT_FALSE(app.showsText("This challenge is over. Open the challenges again for this month's."));
    EXPECT_TRUE(app.isShown(QString(Cards) + "/bt_Join")) << "nothing joined";
}

// 16:30 UTC is 90 minutes past the month's end at 15:00 UTC, while UTC+2 reads 18:30 on the 31st.
// A name made from the learner's local date would say May.
TEST_F(Challenges, AreNamedAfterTheServicesMonthWhereverTheLearnerIs) {
    // June has begun in the service's calendar; in Berlin it is still the evening of 31 May.
    const QDateTime juneInSeoul(QDate(2026, 5, 31), QTime(16, 30), Qt::UTC);
    // Does without signIn, because the time zone and the game's clock have to be set before the
    // sign-in for home to work out its month under them.
    app.server.setClock(juneInSeoul);
    makeLearner(app, {.studied = 1});
    WallClock::setTimeZone(QTimeZone(2 * 3600));
    WallClock::set(juneInSeoul);
    app.signIn();
    EXPECT_EQ(app.waitForText("tmp_Month"), "June");
    openChallenges();
    EXPECT_EQ(app.waitForText(QString(Combo) + "/t_Title"), "[June] Combo Challenge");
    app.screenshot("ChallengesAtTheMonthsTurn");
    join(Combo);
    EXPECT_EQ(app.waitForText("Popup_NewChallengeDetail/newChallengeGroup/t_Title"), "[June] Combo Challenge");
    app.back();
    app.waitUntilGone("Popup_NewChallengeDetail");
    EXPECT_EQ(app.waitForText(QString(Combo) + "/t_Title"), "[June] Combo Challenge") << "joined, in progress";
}

// The list prepares a details popup while it is idle. Opening that one must show neither
// placeholder rows nor rows left over, and closing the list must drop the one it holds.
TEST_F(Challenges, DetailsMadeAheadWhileTheListShowsOpenWithTheirOwnRankingOnlyAndGoWithTheList) {
    signIn(MayEnding, 34);
    openChallenges();
    // The join opens the first details, which are closed again so that the next to open are those
    // made ahead.
    join(Combo);
    app.waitFor("Popup_NewChallengeDetail");
    app.waitUntilGone("Popup_NewChallenge/go_Join");
    app.back();
    app.waitUntilGone("Popup_NewChallengeDetail");
    // Left alone, the list makes the next details ahead, whose rows the ranking then fills.
    app.step(3);
    app.tap(QString(Combo) + "/bt_Detail");
    app.waitFor("Popup_NewChallengeDetail");
    const QString rows = "Popup_NewChallengeDetail/go_TotalPage/";
    app.screenshot("ChallengeDetailMadeAhead", 0);
    // Read at once instead of waited for: this is about the opening frame, and a wait would pass
    // over a wrong first text.
    EXPECT_EQ(app.find("Popup_NewChallengeDetail/t_GoalDetailTitle")->property("text").toString(),
              "My medal: none yet");
    const QList<QQuickItem*> names = app.findAll(rows + "t_Nickname");
    // Without rows the loop below would prove nothing. A dash is what a row carries until its
    // learner is known.
    ASSERT_GE(names.size(), 2);
    for (const QQuickItem* name : names)
        EXPECT_NE(name->property("text").toString(), "-") << "a row shows before its learner came";
    app.step(1);
    app.screenshot("ChallengeDetailMadeAheadWhole");
    // The learner's own place and the nine taking part. An eleventh score would belong to a row
    // that was prepared and never filled.
    EXPECT_EQ(app.findAll(rows + "t_Score").size(), 1 + 9) << "no row is left over from those made ahead";
    EXPECT_EQ(app.waitForText(rows + "go_MyTotalRankGroup/t_Nickname"), MyAccount::NickName());

    // Closed, the list lets go of the details made ahead for it: home does not make them again.
    app.back();
    app.waitUntilGone("Popup_NewChallengeDetail");
    app.back();
    app.waitUntilGone("Popup_NewChallenge");
    // The same three seconds that were enough for the list to make details ahead, so a popup made
    // by home would exist by now.
    app.step(3);
    EXPECT_EQ(app.spare("Popup_NewChallengeDetail"), nullptr);
}

// Goes through the friends tab first and then the invitations that open over it. It relies on the
// server's seeded learners for the request, the recommendations and the friends to nudge.
TEST_F(Challenges, FriendsAreInvitedInTheGameAndByLinkAndTheFriendsTabShowsRequestsRecommendationsAndNudges) {
    signIn(QDateTime(QDate(2026, 5, 2), QTime(0, 0), Qt::UTC));
    openChallenges();
    join(Cards);
    app.waitFor("Popup_NewChallengeDetail");
    app.waitUntilGone("Popup_NewChallenge/go_Join");

    app.tap("Popup_NewChallengeDetail/tg_Friends");
    app.waitFor("Popup_NewChallengeDetail/go_FriendsPage/t_Recommend");
    EXPECT_TRUE(app.isShown("Popup_NewChallengeDetail/t_Request")) << "a seeded learner asks to be friends";
    EXPECT_TRUE(app.isShown("Popup_NewChallengeDetail/bt_Yes"));
    EXPECT_TRUE(app.isShown("Popup_NewChallengeDetail/t_Hashtag"));
    EXPECT_TRUE(app.isShown("Popup_NewChallengeDetail/bt_Wakeup")) << "friends who have barely begun";
    EXPECT_TRUE(app.isShown("Popup_NewChallengeDetail/go_InviteFriendsNotice"));
    app.screenshot("ChallengeFriends");
    app.tap("Popup_NewChallengeDetail/bt_Wakeup");
    app.waitUntil([&] { return app.server.count("ChallengeFriendWakeupNtf") == 1; }, "the nudge");
    // A second tap while the answer is held back sends nothing more.
    app.whileHeld("FriendAcceptReq", [&] {
        // Both taps come before the answer. The requests are counted only after the row has gone
        // and another second has passed, so that a late second one would be seen.
        app.tap("Popup_NewChallengeDetail/bt_Yes");
        app.tap("Popup_NewChallengeDetail/bt_Yes");
        app.step(0.5);
    });
    app.waitUntilGone("Popup_NewChallengeDetail/t_Request");
    app.step(1);
    EXPECT_EQ(app.server.count("FriendAcceptReq"), 1);
    EXPECT_FALSE(app.isShown("Popup_UGUI_MessageBox"));
    app.tap("Popup_NewChallengeDetail/bt_InviteFriendsNotice");
    app.waitUntilGone("Popup_NewChallengeDetail/go_InviteFriendsNotice");

    app.tap("Popup_NewChallengeDetail/bt_InviteFriends");
    app.waitFor("Popup_NewChallengeInvite");
    app.waitFor("Popup_NewChallengeInvite/bt_Invite");
    const int friends = int(app.findAll("Popup_NewChallengeInvite/bt_Invite").size());
    app.screenshot("ChallengeInvite");
    // The invited friend's row goes by itself: the others stay the rows they were, and the list where it was.
    Popup_NewChallengeInvite& invite = *Popup_NewChallengeInvite::Instance();
    // Holds the row objects as they are before the invitation. Afterwards the rest must be the
    // very same objects in the same order, so a list rebuilt with equal contents would fail.
    QList<NewChallengerListItem*> others = invite.rows();
    // The spy has to watch before the tap, or it would miss the reset it is there to catch.
    QSignalSpy resets(invite.rowList(), &QAbstractItemModel::modelReset);
    app.tap("Popup_NewChallengeInvite/bt_Invite");
    app.waitUntil([&] { return app.server.count("ChallengeInvitationNtf") == 1; }, "the invitation");
    app.waitUntil([&] { return int(app.findAll("Popup_NewChallengeInvite/bt_Invite").size()) == friends - 1; },
                  "the invited friend to leave the list");
    // Compares pointers and reads nothing through them, because the row that left may no longer
    // exist.
    others.removeIf([&](const NewChallengerListItem* row) { return !invite.rows().contains(row); });
    EXPECT_EQ(others, invite.rows());
    EXPECT_EQ(resets.count(), 0);

    // Off a phone each channel copies the same short link.
    const auto clipboard = [] { return Device::Instance().record().clipboard; };
    app.tap("Popup_NewChallengeInvite/bt_SMS");
    app.waitUntilTextShows("The invitation is copied: paste it into a text message.");
    const QString sms = clipboard();
    EXPECT_TRUE(sms.contains(*MyAccount::AccountData()->inviteCode)) << sms.toStdString();
    EXPECT_TRUE(sms.contains(DynamicLinksManager::Instance().shortLinkPrefix())) << sms.toStdString();
    EXPECT_TRUE(sms.startsWith("[Learn with me on Lumora!]\n")) << sms.toStdString();
    // Section -1 is the last line of the text, which has to begin with the link.
    EXPECT_TRUE(sms.section('\n', -1).startsWith(DynamicLinksManager::Instance().shortLinkPrefix()));
    // Emptied first, because the second text is expected to equal the first and a leftover would
    // pass for it.
    Device::Instance().setClipboardText({});
    app.tap("Popup_NewChallengeInvite/bt_Line");
    app.waitUntil([&] { return !clipboard().isEmpty(); }, "the LINE invitation");
    EXPECT_EQ(clipboard(), sms);
    // Each tap asks for a link of its own, even though the two texts come out the same.
    EXPECT_EQ(app.server.count("services/links"), 2);
}

// A link that cannot be made is told, and the next tap's link goes by that tap's channel.
TEST_F(Challenges, AnInvitationLinkThatCannotBeMadeIsToldAndTheNextGoesByItsOwnChannel) {
    openInvitationList();
    // Fails the first request for a link with a server error; the one from the next tap gets
    // through.
    app.server.inject("services/links", {.status = 500});
    app.tap("Popup_NewChallengeInvite/bt_SMS");
    app.waitUntilTextShows("The invitation link could not be made. Try again.");
    app.screenshot("ChallengeInviteLinkFailed");
    EXPECT_TRUE(Device::Instance().record().clipboard.isEmpty());
    // The toast of the failure has to be gone, so that what shows next belongs to the second tap.
    app.waitUntilGone("Popup_ToastMessage", 10);

    app.tap("Popup_NewChallengeInvite/bt_Line");
    app.waitUntilTextShows("The invitation is copied: paste it into your messenger.");
    // Gives a belated message from the failed tap time to appear before it is ruled out.
    app.step(1);
    EXPECT_FALSE(app.showsText("The invitation is copied: paste it into a text message.")) << "the failed tap sent it";
    EXPECT_TRUE(Device::Instance().record().clipboard.contains(DynamicLinksManager::Instance().shortLinkPrefix()));
    EXPECT_EQ(app.server.count("services/links"), 2);
}

// Friends who have parted from the learner since the lists were drawn get neither the invitation nor the nudge.
TEST_F(Challenges, AnExFriendIsNeitherInvitedNorNudgedAndTheListsAreDrawnAnew) {
    openInvitationList();
    const qint64 me = *app.server.db().value<qint64>("SELECT id FROM learners WHERE guid = ?", MyAccount::UserGUID());
    // A friendship is a row in each direction, so ?1 is bound once and compared with both columns.
    // The game is not told, which leaves the lists it has drawn out of date.
    app.server.db().run("DELETE FROM friends WHERE learner_id = ?1 OR friend_id = ?1", me);

    app.tap("Popup_NewChallengeInvite/bt_Invite");
    app.waitUntilGone("Popup_NewChallengeInvite/bt_Invite");
    EXPECT_TRUE(app.waitForText("Popup_ToastMessage/tmp_Message").endsWith("is no longer your friend."));
    app.screenshot("ChallengeInviteExFriend");
    // The toast came without an invitation being sent, and the table below shows that none was
    // stored either.
    EXPECT_EQ(app.server.count("ChallengeInvitationNtf"), 0);
    EXPECT_EQ(*app.server.db().value<int>("SELECT count(*) FROM challenge_invitations"), 0);

    app.back();
    app.waitUntilGone("Popup_NewChallengeInvite");
    // The ranking was drawn before the friends were removed and still offers its nudge. Once it is
    // drawn anew, the learner's own place remains.
    app.tap("Popup_NewChallengeDetail/bt_Wakeup");
    app.waitUntilGone("Popup_NewChallengeDetail/bt_Wakeup");
    EXPECT_EQ(app.server.count("ChallengeFriendWakeupNtf"), 0);
    EXPECT_EQ(app.waitForText("Popup_NewChallengeDetail/go_MyFriendsRankGroup/t_Nickname"), MyAccount::NickName());
    app.screenshot("ChallengeFriendsAfterExFriend");
}

// A friend who was invited from elsewhere since the list was drawn is still a friend: the list is drawn anew, and no
// toast says otherwise.
TEST_F(Challenges, AFriendInvitedMeanwhileLeavesTheInvitationListWithoutBeingCalledAnExFriend) {
    openInvitationList();
    // Marks all the learner's friends as invited to the joined challenge, a row for each friend.
    // OR IGNORE passes over invitations that are already there.
    app.server.db().run(
        "INSERT OR IGNORE INTO challenge_invitations SELECT c.learner_id, f.friend_id, c.period, c.kind "
        "FROM challengers c JOIN friends f ON f.learner_id = c.learner_id WHERE c.learner_id = "
        "(SELECT id FROM learners WHERE guid = ?)",
        MyAccount::UserGUID());

    app.tap("Popup_NewChallengeInvite/bt_Invite");
    // All friends count as invited by now, so the list ends up empty and not just one row shorter.
    app.waitUntilGone("Popup_NewChallengeInvite/bt_Invite");
    EXPECT_FALSE(app.isShown("Popup_ToastMessage"));
    EXPECT_EQ(app.server.count("ChallengeInvitationNtf"), 0);
    app.screenshot("ChallengeInviteAllInvited");
}

// A nickname may hold text that looks like markup, and the toasts have to give it as typed. The
// names are changed before the challenges are opened, so the lists fetched afterwards carry them.
TEST_F(Challenges, TheNudgeAndTheInvitationNameTheFriendAsTheyWroteTheirName) {
    signIn(QDateTime(QDate(2026, 5, 2), QTime(0, 0), Qt::UTC));
    app.server.db().run(
        "UPDATE learners SET nickname = '<i>' || nickname || '</i>' WHERE id IN (SELECT learner_id FROM society)");
    openChallenges();
    join(Cards);
    app.waitFor("Popup_NewChallengeDetail");
    app.tap("Popup_NewChallengeDetail/tg_Friends");
    // Word joiners (U+2060) have no width. They are taken out so that the patterns compare what a
    // learner can see.
    const auto toast = [&] { return app.waitForText("Popup_ToastMessage/tmp_Message").remove(QChar(0x2060)); };
    const auto named = [](const QString& text, const QString& pattern) {
        return QRegularExpression(pattern).match(text).hasMatch();
    };
    app.tap("Popup_NewChallengeDetail/bt_Wakeup");
    EXPECT_TRUE(named(toast(), "^You nudged <i>\\S+</i>\\.$")) << toast().toStdString();

    app.tap("Popup_NewChallengeDetail/bt_InviteFriends");
    app.tap("Popup_NewChallengeInvite/bt_Invite");
    // The nudge's toast may still be up, so the wait is for the start of the new text and not for
    // just any toast.
    app.waitUntil([&] { return toast().startsWith("You invited"); }, "the invitation's toast");
    EXPECT_TRUE(named(toast(), "^You invited <i>\\S+</i> to the challenge\\.$")) << toast().toStdString();
}

/// Each request answered on the challenge's friends tab leaves the count on home's friends tab at once, as one
/// answered on the friends list does, without waiting for home to ask for changes.
TEST_F(Challenges, RequestsAnsweredOnTheFriendsTabLeaveHomesCountOfRequests) {
    signIn(QDateTime(QDate(2026, 5, 2), QTime(0, 0), Qt::UTC));
    // Adds a request from Chloe to the seeded one, which makes the two expected after the next
    // sign-in.
    app.server.db().run(R"(INSERT INTO friend_requests SELECT l.id, me.id, 0 FROM learners me, learners l
                           WHERE me.guid = ? AND l.nickname = 'Chloe')",
                        MyAccount::UserGUID());
    // The database was changed without the game's knowledge; signing in again makes it take up the
    // new count.
    app.quit();
    app.signIn();
    const auto requests = [] { return *MyAccount::ContentsInfo()->friendRequestCount; };
    ASSERT_EQ(requests(), 2);
    openChallenges();
    join(Cards);
    app.waitFor("Popup_NewChallengeDetail");
    app.tap("Popup_NewChallengeDetail/tg_Friends");
    app.waitUntil([&] { return app.findAll("Popup_NewChallengeDetail/bt_Yes").size() == 2; }, "both requests");
    // While the request for changes is held, the count can fall only by the game's own doing: from
    // 2 to 1 on accepting, then to 0 on refusing.
    app.whileHeld("ChangedInfoReq", [&] {
        app.tap(app.findAll("Popup_NewChallengeDetail/bt_Yes").first());
        app.waitUntilTextShows("You are friends now.");
        EXPECT_EQ(requests(), 1);
        app.tap(app.findAll("Popup_NewChallengeDetail/bt_No").first());
        app.waitUntilGone("Popup_NewChallengeDetail/t_Request");
        EXPECT_EQ(requests(), 0);
    });
    // The refusal is sent without waiting for its answer, so the server may take it a moment after the row goes.
    app.waitUntil(
        [&] {
            return !app.server.db().exists("SELECT 1 FROM friend_requests r JOIN learners me ON me.id = r.to_id "
                                           "WHERE me.guid = ?",
                                           MyAccount::UserGUID());
        },
        "both requests answered on the server");
}

/// A recommended learner who became a friend meanwhile, as by taking a request on another phone: asking them from the
/// friends tab tells the two friends, not a refusal, and their row goes.
TEST_F(Challenges, AskingARecommendedLearnerWhoBecameAFriendMeanwhileTellsTheTwoFriends) {
    signIn(QDateTime(QDate(2026, 5, 2), QTime(0, 0), Qt::UTC));
    openChallenges();
    join(Cards);
    app.waitFor("Popup_NewChallengeDetail");
    app.tap("Popup_NewChallengeDetail/tg_Friends");
    app.waitFor("Popup_NewChallengeDetail/bt_Add");
    NewChallengeRankPage& page = *Popup_NewChallengeDetail::Instance()->rankPage();
    ASSERT_FALSE(page.recommendRows().isEmpty());
    // Row and nickname are taken while the row is there. After the tap the pointer is only looked
    // up in the list and not followed, since its row is meant to go.
    NewChallengerListItem* const asked = page.recommendRows().first();
    const QString nickname = asked->property("nickname").toString();
    // Several learners may be recommended, so the button is picked by the nickname on its row.
    QQuickItem* add = JourneyFriends::partOf(app, nickname, "bt_Add", "Popup_NewChallengeDetail");
    // Writes the friendship in both directions while the row still offers bt_Add, so the game
    // learns of it only through the answer to its request.
    app.server.db().run("INSERT INTO friends SELECT me.id, l.id, 0 FROM learners me, learners l "
                        "WHERE me.guid = ?1 AND l.guid = ?2 UNION ALL SELECT l.id, me.id, 0 FROM learners me, "
                        "learners l WHERE me.guid = ?1 AND l.guid = ?2",
                        MyAccount::UserGUID(), asked->member()->userGUID);
    app.tap(add);
    app.waitUntilTextShows("You are friends now.");
    EXPECT_FALSE(app.showsText(nickname + " is not taking friend requests."));
    app.waitUntil([&] { return !page.recommendRows().contains(asked); }, "the friend's row to go");
}

/// A request taken up by a learner whose friend list is full names them as they wrote their name, not as markup.
TEST_F(Challenges, TakingUpARequestWithAFullFriendListNamesTheLearnerAsTheyWroteTheirName) {
    signIn(QDateTime(QDate(2026, 5, 2), QTime(0, 0), Qt::UTC));
    // The toast names the learner and not the one who asked, so the markup goes into the learner's
    // own nickname.
    MyAccount::SetNickName("<u>Mina</u>");
    openChallenges();
    join(Cards);
    app.waitFor("Popup_NewChallengeDetail");
    app.tap("Popup_NewChallengeDetail/tg_Friends");
    app.waitFor("Popup_NewChallengeDetail/bt_Yes");
    // A prepared answer saves filling the friend list up to its limit.
    app.server.answer<ThPacket::StudyMember::FriendAcceptReq>(
        {.result = ThPacket::PacketResult::FriendAccept::MyFriendCountMax});
    app.tap("Popup_NewChallengeDetail/bt_Yes");
    EXPECT_EQ(app.waitForText("Popup_ToastMessage/tmp_Message"),
              "<u>Mina</u>, you already have as many friends as allowed.");
    app.screenshot("ChallengeFullFriendList");
}

// The same study button leads to different places, depending on the kind of challenge and on what
// home has left to offer. Both cases run in one game, the second after the first has closed the
// popups.
TEST_F(Challenges, WithTheClassroomDoneTheStudyButtonOpensTheReviewRoomAndTheFriendTurnOneTheFriendsWaiting) {
    signIn(MayEnding);
    // Every card studied and most reviewed: home has no classroom left.
    for (int card = 1; card <= 36; ++card) {
        // Cards 1 to 9 get the attributes 0b111 and cards 10 to 36 get 0b11. OR REPLACE lets this
        // write over a card the learner already has.
        app.server.db().run(R"(INSERT OR REPLACE INTO user_cards (learner_id, course, card, attributes)
                               SELECT id, ?, ?, ? FROM learners WHERE guid = ?)",
                            ContentsType::EverydayLife, card, card <= 9 ? 0b111 : 0b11, MyAccount::UserGUID());
    }
    // Home has to start again from the changed cards. The new sign-in also starts the game's clock
    // anew, so it is put back to the server's month.
    app.quit();
    app.signIn();
    WallClock::set(MayEnding);
    Plugs plugs;
    // From here on a call to open the review room is noted and not carried out, so the challenges
    // can be opened from home again for the second half.
    const Lessons& lessons = plugs.add<Lessons>();

    openChallenges();
    join(Cards);
    app.waitFor("Popup_NewChallengeDetail");
    app.waitUntilGone("Popup_NewChallenge/go_Join");
    app.tap("Popup_NewChallengeDetail/bt_ChallengeStudy");
    app.waitUntil([&] { return lessons.opened == QStringList{"review"}; }, "the review room");
    EXPECT_FALSE(app.isShown("Popup_NewChallengeDetail"));

    // With friends waiting for a turn, the friend turn leads to them rather than to inviting more.
    openChallenges();
    join(FriendTurns);
    app.waitFor("Popup_NewChallengeDetail");
    app.waitUntilGone("Popup_NewChallenge/go_Join");
    app.tap("Popup_NewChallengeDetail/bt_ChallengeStudy");
    app.waitFor("Popup_UGUI_BuildingFriends/bt_SendCard");
    EXPECT_FALSE(app.isShown("Popup_UGUI_BuildingFriends/tmp_Info"));
    EXPECT_FALSE(app.isShown("Popup_NewChallenge"));
}

// While every friend of the course waits for their own turn, home shows no friends' row, only the spare room: the
// friend turn's study button opens the page to invite friends on, and the learner's figure stays on a floor home shows.
TEST_F(Challenges, TheFriendTurnWithNoFriendsRowShownOpensTheInvitationsAndKeepsTheFigureInSight) {
    signIn(MayEnding);
    // There is no WHERE clause, so every room is set to waiting and no friend is left for home's
    // row to show.
    app.server.db().run("UPDATE friend_rooms SET state = ?, friend_done_at = NULL", StudyState::AnsweringWait);
    app.quit();
    app.signIn();
    WallClock::set(MayEnding);
    // The setup has to hold before anything else counts: with the friends' row shown, the button
    // could lead to the friends and not to the invitations.
    ASSERT_FALSE(app.isShown("Feed_Friends"));
    ASSERT_TRUE(app.isShown("Feed_ManageFriend"));

    openChallenges();
    join(FriendTurns);
    app.waitFor("Popup_NewChallengeDetail");
    app.waitUntilGone("Popup_NewChallenge/go_Join");
    app.tap("Popup_NewChallengeDetail/bt_ChallengeStudy");
    EXPECT_EQ(app.waitForText("Popup_UGUI_BuildingFriends/tmp_Count"), "3/5");
    app.screenshot("ChallengeFriendTurnWithoutFriendsRow");
    app.back();
    app.waitUntilGone("Popup_UGUI_BuildingFriends");
    // Gives home time to settle after the page has closed, so the figure is looked for where it
    // comes to rest.
    app.step(1);
    EXPECT_TRUE(app.isShown("myAvatar"));
}

// The finished list is held back for a second, and the learner leaves its tab before it comes. Its
// arrival may fill the page but must not bring that page to the front.
TEST_F(Challenges, AFinishedListThatComesLateLeavesTheLearnerOnTheTabTheyWentBackTo) {
    signIn(MayEnding);
    openChallenges();
    // Has to be set before the first visit to the finished tab, as that visit sends the only
    // request for the list.
    app.server.inject("ChallengeCompletedListReq", {.delayMs = 1000});
    // The spinner covers the tabs while the list is on its way, so both choices are made on the popup itself.
    auto* popup = Popup_NewChallenge::Instance();
    popup->OnToggleTab(1);
    popup->OnToggleTab(0);
    // The page being initialized marks the arrival of the list. The tab is checked only after
    // that, with half a second more for a late switch to show.
    app.waitUntil([&] { return popup->donePage()->IsInitialized; }, "the finished list", 5);
    app.step(0.5);
    EXPECT_EQ(Popup_NewChallenge::Instance()->tab(), 0);
    EXPECT_TRUE(app.isShown("Popup_NewChallenge/go_InProgressPage"));
    EXPECT_FALSE(app.isShown("Popup_NewChallenge/NewChallengeDonePage"));
    // The late answer was kept, so coming back to the tab shows the page without a second request.
    app.tap("Popup_NewChallenge/tg_Done");
    app.waitFor("Popup_NewChallenge/NewChallengeDonePage");
    EXPECT_EQ(app.server.count("ChallengeCompletedListReq"), 1);
}

// Walks through the list, the details and the rewards in each language for their pictures.
// Japanese has to stay last, because the closing check reads its text from what is still on
// screen.
TEST_F(Challenges, TheChallengesSpeakKoreanAndJapanese) {
    signIn(MayEnding, 34);
    for (const auto& [language, name] :
         {std::pair{LanguageType::Korean, "Korean"}, std::pair{LanguageType::Japanese, "Japanese"}}) {
        app.relaunchIn(language);
        WallClock::set(MayEnding);
        openChallenges();
        app.screenshot(QString("Challenges") + name);
        // The first round joins the challenge; in the second the learner has already joined, and
        // the card offers its details in place of the join.
        if (app.isShown(QString(Combo) + "/bt_Join"))
            join(Combo);
        else
            app.tap(QString(Combo) + "/bt_Detail");
        app.waitFor("Popup_NewChallengeDetail");
        app.waitUntilGone("Popup_NewChallenge/go_Join");
        app.screenshot(QString("ChallengeDetail") + name);
        app.tap("Popup_NewChallengeDetail/bt_GoalDetail");
        app.waitFor("Popup_NewChallengeReward");
        app.screenshot(QString("ChallengeRewards") + name);
    }
    // The number is the full 20, because no lesson followed the join and the combo of 34 from
    // before it does not count.
    EXPECT_TRUE(app.showsText("銅メダルまであと20"));
}

} // namespace

namespace {

// Adds a parameter to the fixture and keeps its helpers. The tests written for Challenges itself
// do not run again under this name.
class ChallengeJoinInterrupted : public Challenges, public testing::WithParamInterface<InterruptedStep> {};

// However joining a challenge is interrupted, the learner has joined it once and its details open from the list.
TEST_P(ChallengeJoinInterrupted, JoinsOnceAndTheDetailsOpen) {
    const Interruption by = GetParam().by;
    signIn(QDateTime(QDate(2026, 5, 2), QTime(0, 0), Qt::UTC));
    openChallenges();
    // Has to be in place before the tap that sends the request. join still waits for the joined
    // overlay, so a refused first try must not keep it from coming.
    if (by == Interruption::Refused)
        app.server.inject("ChallengeJoinReq", {.refuses = true});
    if (by == Interruption::DoubleTap)
        tapTwice(app, QString(Cards) + "/bt_Join");
    else
        join(Cards);
    interrupt(app, by);
    app.step(2);
    app.screenshot(QString("ChallengeJoinInterrupted_%1").arg(nameOf(by)));
    // The quit question is answered No before any other box gets its Ok, so that the game stays
    // open for the checks.
    if (app.isShown("Popup_UGUI_MessageBox") && app.showsText("Do you want to quit?"))
        app.tap("Popup_UGUI_MessageBox/bt_No");
    if (app.canTap("Popup_UGUI_MessageBox/bt_Ok"))
        app.tap("Popup_UGUI_MessageBox/bt_Ok");
    app.waitUntil([this] { return !app.isWaiting(); }, "the game to stop waiting");
    EXPECT_FALSE(app.isShown("Popup_NewChallenge/go_Join")) << "the joined sign stays";

    app.step(2);
    // The interruptions leave the learner in different places, with the details open, on the list
    // or back on home. These two steps bring them all to the list.
    if (app.isShown("Popup_NewChallengeDetail"))
        app.closeByBack("Popup_NewChallengeDetail");
    if (!app.isShown("Popup_NewChallenge"))
        openChallenges();
    // A joined card offers bt_Detail, so this tap shows that the game knows of the join. The count
    // in the database then shows that there is exactly one.
    app.tap(QString(Cards) + "/bt_Detail");
    app.waitFor("Popup_NewChallengeDetail");
    EXPECT_EQ(app.server.db().value<int>("SELECT count(*) FROM challengers c JOIN learners l ON l.id = c.learner_id "
                                         "WHERE l.guid = ?",
                                         MyAccount::UserGUID()),
              1);
}

// The first three cases strike once the overlay is up, the last two at the request itself. The
// test body reads only the kind of interruption.
const std::vector<InterruptedStep> JoinCases{{"Joined", Interruption::Relaunch},
                                             {"Joined", Interruption::Back},
                                             {"Joined", Interruption::Background},
                                             {"Join", Interruption::Refused},
                                             {"Join", Interruption::DoubleTap}};

// The test names come from the printed form of each case, which GoogleTest needs to be unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Challenges, ChallengeJoinInterrupted, testing::ValuesIn(JoinCases),
                         testing::PrintToStringParamName());

} // namespace
