#include "app/AppMain.h"
#include "avatar/MixAvatarController.h"
#include "content/HTTPDownloader.h"
#include "core/WallClock.h"
#include "engine/Engine.h"
#include "engine/GameClock.h"
#include "games/quizquiz/ContestDoors.h"
#include "games/quizquiz/QuizQuizManager.h"
#include "lesson/questions/answer/AnswerHelpers.h"
#include "model/MyAccount.h"
#include "protocol/Quiz.h"
#include "protocol/UserCard.h"
#include "server/Database.h"
#include "server/Weeks.h"
#include "support/AnalyticsLog.h"
#include "support/Journey.h"
#include "support/JourneyContest.h"
#include "support/JourneyLesson.h"
#include "support/LiveObjects.h"
#include "tables/Card.h"
#include "tables/ContentsTable.h"
#include "tables/UtilContents.h"
#include "ui/popup/AndroidBackButton.h"

#include <QQuickItem>
#include <QScopeGuard>

namespace {

using ThPacket::Quiz::QuizQuizResultInfoReq;
using ThPacket::Quiz::QuizQuizStartInfoReq;

using JourneyContest::RoundLength;

class Contest : public Journey {
protected:
    static QuizQuizManager& quiz() { return QuizQuizManager::Instance(); }

    /// From home's contest room to the start screen. `weekKind` stands for the input kind that the server names.
    void openContest(std::optional<InputType> weekKind = {}) {
        signInAs(app, {.studied = 18, .goldKeys = 10});
        if (weekKind) {
            app.server.answer<ThPacket::Quiz::QuizQuizPrepareInfoReq>(
                {.thisWeekCourse = MyAccount::CurrentContentsType(),
                 .thisWeekInputType = *weekKind,
                 .rank = 0,
                 .weeklyScore = 1000,
                 .weeklyWinCount = 0,
                 .weeklyLoseCount = 0,
                 .reactionTime = 4000,
                 .typing = 75,
                 .ability = 70,
                 .todayTryCount = 0});
        }
        app.tap("bt_King");
        app.waitFor("QuizQuizStartUI/bt_Start");
    }

    /// Taps start and times the arrivals of the two opponents.
    QList<double> startAndMeetOpponents() {
        app.tap("QuizQuizStartUI/bt_Start");
        QList<double> arrivals;
        for (const char* seat : {"users1", "users2"}) {
            app.waitFor(seat, 10);
            arrivals.append(GameClock::now());
        }
        return arrivals;
    }

    /// Answers the round by touch as soon as its clock runs.
    void answerRound(int round) {
        SCOPED_TRACE(round);
        JourneyContest::waitForRound(app, round);
        if (round == 1)
            app.screenshot(quiz().inputType() == QuizInputType::Typing_Voca ? "QuizQuizTyping" : "QuizQuizUnscramble",
                           0);
        JourneyContest::answerRound(app);
    }

    /// First in all six rounds.
    void winEveryRound() {
        for (int round = 0; round < 6; ++round) {
            answerRound(round);
            app.waitUntil([round] { return quiz().Me()->Ranks.size() > round; }, "the learner's place");
            EXPECT_EQ(quiz().Me()->Ranks.at(round), 0) << "first in round " << round + 1;
            if (round == 2)
                app.screenshot("QuizQuizPlay");
        }
    }

    static int bonusRounds() {
        return int(
            std::ranges::count_if(quiz().info()->Questions, [](const auto& question) { return question->IsBonus; }));
    }

    /// Dismisses the message that a game could not begin, which asked the server for no opponents, and starts again
    /// once the server answers as it should: the opponents arrive.
    void dismissAndStartAgain() {
        app.tap("Popup_UGUI_MessageBox/bt_Ok");
        EXPECT_EQ(app.server.count("QuizQuizStartInfoReq"), 0);
        app.server.heal();
        app.tap("QuizQuizStartUI/bt_Start");
        app.waitFor("users1", 15);
    }

    /// One of the seeded learners has beaten the learner this week, and so stands in the list of rematches. Gives
    /// their id and nickname.
    std::tuple<qint64, QString> beatenBy() {
        Server::Database& db = app.server.db();
        const auto rival = *db.row<qint64, QString>("SELECT learner_id, nickname FROM society JOIN learners ON "
                                                    "learners.id = learner_id ORDER BY learner_id LIMIT 1");
        db.run("INSERT INTO contest_defeats SELECT learners.id, (SELECT max(week) FROM contest_weeks_seeded), ? "
               "FROM learners WHERE guid = ?",
               std::get<0>(rival), MyAccount::UserGUID());
        return rival;
    }

    /// Where an item's middle stands on the canvas, for a tap on whatever lies there then.
    QPointF centreOf(const QQuickItem* item) const {
        return item->mapToItem(app.stage(), item->boundingRect().center());
    }

    /// Into a practice game's second round. Gives the seconds left of the round, and the learner's limit for a round.
    std::pair<int, int> toTheSecondRound() {
        signInAs(app, {.studied = 18});
        ContestDoors::openPractice();
        app.tap(app.waitFor("QuizQuizStartUI/bt_Start"));
        app.waitUntil([] { return quiz().isStartRound() && quiz().currentRound() == 1; }, "the second round", 60);
        return {quiz().playUI()->RemainDuration, quiz().Me()->GetRemainTime(quiz().inputType())};
    }
};

TEST_F(Contest, TwoOpponentsArriveAndTheLearnerFirstInEveryRoundTotals175) {
    // A kind that the game does not play leaves it typing; the result still names the week's own.
    openContest(InputType::MultipleChoice);
    EXPECT_EQ(app.waitForText("QuizQuizStartUI/t_RankNum"), "-") << "not ranked before the week's first game";
    app.screenshot("QuizQuizStart");
    app.tap("QuizQuizStartUI/bt_TierInfo");
    EXPECT_EQ(app.waitForText("Popup_Zentor_TierList/ZentorTierItem0/t_Score"), "0 ~ 799");
    app.screenshot("ZentorTierList");
    app.back();
    app.waitUntilGone("Popup_Zentor_TierList");
    app.tap("QuizQuizStartUI/bt_ModeIntroduce");
    app.tap(app.waitFor("Popup_Zentor_Mode/inputToggles1"));
    EXPECT_EQ(app.waitForText("Popup_Zentor_Mode/inputNotices"), "Hear the sentence, then tap its pieces in order.");
    app.screenshot("ZentorMode");
    app.back();
    app.waitUntilGone("Popup_Zentor_Mode");
    MyAccount::SetUserOptionFlag(UserOptionFlag::StudyButtonHaptic, true);
    const QList<double> arrivals = startAndMeetOpponents();
    EXPECT_NEAR(arrivals[1] - arrivals[0], 3, 0.2);
    app.screenshot("QuizQuizMatching", 1.2);
    EXPECT_TRUE(app.server.last<QuizQuizStartInfoReq>().rematchUserList->isEmpty());

    winEveryRound();
    EXPECT_EQ(bonusRounds(), 1);
    app.waitFor("QuizQuizResultUI/bt_Retry", RoundLength);
    EXPECT_EQ(quiz().Me()->TotalScore(), 175) << "5 x 25 + 50";
    const QuizQuizResultInfoReq result = app.server.last<QuizQuizResultInfoReq>();
    EXPECT_EQ(*result.firstPlaceUserGUID, MyAccount::UserGUID());
    EXPECT_EQ(result.correctCardList->size(), 6);
    EXPECT_TRUE(result.wrongCardList->isEmpty());
    EXPECT_EQ(result.score->value(0), 175);
    EXPECT_EQ(result.inputType, InputType::MultipleChoice);
    EXPECT_EQ(result.contentsType, MyAccount::CurrentContentsType());
    EXPECT_EQ(app.server.count("QuizQuizResultInfoReq"), 1);
    EXPECT_EQ(app.waitForText("QuizQuizResultUI/t_Score"), "1030/1100");
    EXPECT_FALSE(AndroidBackButton::GetCloseInfo(quiz().stayAction())) << "nothing of the game is left on the back key";
    app.screenshot("QuizQuizResult");
    const QList<QVariantMap> logged = AnalyticsLog::eventsNamed("[[User]] quizquiz_result");
    ASSERT_FALSE(logged.isEmpty());
    EXPECT_EQ(logged.first()["ContentsType"].toString(),
              ContentsTable::GetContentsTypeString(MyAccount::CurrentContentsType()));

    app.back(); // the result's own entry leads home
    app.waitForHome();
    EXPECT_EQ(app.server.count("QuizQuizResultInfoReq"), 1);
}

// A learner in a costume comes to the table in it and sits at the desk in it, as at home.
TEST_F(Contest, ALearnerInACostumePlaysInIt) {
    constexpr int FoxCostume = 10706001;
    signInAs(app, {.studied = 18, .goldKeys = 10});
    app.server.db().run("INSERT INTO items (learner_id, item_index, count, is_equipped) "
                        "SELECT id, ?, 1, 1 FROM learners WHERE guid = ?",
                        FoxCostume, MyAccount::UserGUID());
    app.restart();
    app.waitForHome();
    app.tap("bt_King");
    app.waitFor("QuizQuizStartUI/bt_Start");
    const auto shownIndex = [](QQuickItem* figure) {
        return figure->property("inUse").value<MixAvatarController*>()->Index;
    };
    startAndMeetOpponents();
    ASSERT_EQ(app.textOf(app.waitFor("users0/nickname")), MyAccount::NickName());
    EXPECT_EQ(shownIndex(app.waitFor("users0/avatar")), 6001);
    app.screenshot("QuizQuizMatchingInACostume", 1.2);

    JourneyContest::waitForRound(app, 0);
    int mine = 0;
    for (int seat = 0; seat < 3; ++seat) {
        QQuickItem* figure = app.waitFor(QString("Player%1/avatar").arg(seat));
        const bool isMe = figure->parentItem()->property("control").value<QObject*>()->property("isMe").toBool();
        EXPECT_EQ(shownIndex(figure) == 6001, isMe) << "seat " << seat;
        mine += isMe ? 1 : 0;
    }
    EXPECT_EQ(mine, 1);
    app.screenshot("QuizQuizPlayInACostume", 0);
}

/// The rankings' contest tab holds the week's score and place that the contest's own screens show.
TEST_F(Contest, TheRankingsContestTabShowsTheWeekThatTheContestShows) {
    openContest();
    startAndMeetOpponents();
    winEveryRound();
    app.waitFor("QuizQuizResultUI/bt_Retry", RoundLength);
    EXPECT_EQ(app.waitForText("QuizQuizResultUI/t_Score"), "1030/1100");
    app.back();
    app.waitForHome();
    app.tap("bt_King");
    const QString place = app.waitForText("QuizQuizStartUI/t_RankNum");
    ASSERT_NE(place, "-");
    app.back();
    app.waitForHome();

    app.tap("bt_FloatingPlusButton");
    app.tap("bt_Ranking");
    app.waitFor("Popup_UGUI_Ranking/myRank");
    app.tap("tg_Tab2");
    app.waitUntil([&] { return app.waitForText("myRank/t_Score") == "1,030"; }, "the week's contest score");
    EXPECT_EQ(app.waitForText("myRank/t_Rank"), place);
    app.screenshot("RankingsContestTab");
}

// A result that the server fails on is asked for again as the same request, and one that never comes offers to ask
// again, where it lands as the result; never the box that closes the game.
TEST_F(Contest, AResultThatTheServerFailsOnCanBeAskedForAgainAndLandsOnce) {
    openContest();
    app.server.inject("QuizQuizResultInfoReq", {.times = TestServer::Always, .status = 500});
    startAndMeetOpponents();
    winEveryRound();
    app.waitFor("Popup_UGUI_MessageBox/bt_Yes", RoundLength + 10);
    EXPECT_TRUE(app.showsText("The result of this game did not come from the server."));
    EXPECT_TRUE(app.showsText("Try again"));
    EXPECT_EQ(app.server.count("QuizQuizResultInfoReq"), 6) << "the first try and five more";
    app.screenshot("QuizQuizResultFailed");
    app.server.heal();
    app.tap("Popup_UGUI_MessageBox/bt_Yes");
    app.waitFor("QuizQuizResultUI/bt_Retry", 20);
    const QByteArrayList keys = app.server.requestIds("QuizQuizResultInfoReq");
    EXPECT_EQ(keys.size(), 7);
    EXPECT_EQ(keys.count(keys.first()), keys.size()) << "asked again as the same request";
    EXPECT_EQ(app.waitForText("QuizQuizResultUI/t_Score"), "1030/1100") << "the week's score, counted once";
}

TEST_F(Contest, AResultThatNeverComesLetsTheLearnerGoHome) {
    openContest();
    app.server.inject("QuizQuizResultInfoReq", {.times = TestServer::Always, .status = 500});
    startAndMeetOpponents();
    winEveryRound();
    app.tap(app.waitFor("Popup_UGUI_MessageBox/bt_No", RoundLength + 10));
    app.waitForHome();
    EXPECT_EQ(app.server.count("QuizQuizResultInfoReq"), 6);
}

// The box goes with the screen when a call meets a session that has lapsed meanwhile: home comes once, by the sign-in
// again, and is not asked for on the way.
TEST_F(Contest, AResultThatNeverComesGoesWithTheScreenWhenTheSessionLapses) {
    openContest();
    app.server.inject("QuizQuizResultInfoReq", {.times = TestServer::Always, .status = 500});
    startAndMeetOpponents();
    winEveryRound();
    app.waitFor("Popup_UGUI_MessageBox/bt_No", RoundLength + 10);
    app.server.heal();
    app.lapseSession();
    app.waitForHome();
    EXPECT_EQ(app.server.count("BuildingInfoReq"), 1) << "the home of the sign-in only";
    EXPECT_EQ(app.server.count("QuizQuizResultInfoReq"), 0);
}

TEST_F(Contest, AServerThatSendsMoreOpponentsThanSeatsFillsTheSeatsAndPlays) {
    openContest();
    QList<std::shared_ptr<ThPacket::Quiz::QuizQuizMemberInfo>> opponents;
    for (const char id : {'p', 'q', 'r'}) {
        opponents.append(std::make_shared<ThPacket::Quiz::QuizQuizMemberInfo>(ThPacket::Quiz::QuizQuizMemberInfo{
            .memberItem = MemberItem{.userGUID = QByteArray(12, id), .nickname = QString("Rival ") + id},
            .weeklyScore = 900,
            .reactionTime = 5000,
            .typing = 60,
            .ability = 50}));
    }
    app.server.answer<QuizQuizStartInfoReq>({.memberInfos = opponents});
    startAndMeetOpponents();
    answerRound(0);
    EXPECT_EQ(quiz().participants().size(), 3) << "the learner and the first two";
    EXPECT_TRUE(quiz().Me()->Member->userGUID == MyAccount::UserGUID());
}

TEST_F(Contest, ARematchFromTheListPlaysTheChosenOpponent) {
    openContest();
    Server::Database& db = app.server.db();
    const auto rival = beatenBy();

    app.tap("QuizQuizStartUI/bt_LoseRecord");
    EXPECT_EQ(app.waitForText("Popup_Zentor_RematchList/User1/t_Nickname"), std::get<1>(rival));
    app.screenshot("ZentorRematchList");
    app.tap("Popup_Zentor_RematchList/User1/bt_Rematch");
    app.waitUntilGone("Popup_Zentor_RematchList");
    EXPECT_EQ(app.waitForText("users1/nickname", 15), std::get<1>(rival)) << "the chosen opponent comes first";
    const auto asked = *app.server.last<QuizQuizStartInfoReq>().rematchUserList;
    ASSERT_EQ(asked.size(), 1);
    EXPECT_EQ(asked[0], *db.value<QByteArray>("SELECT guid FROM learners WHERE id = ?", std::get<0>(rival)));
}

// A start tapped while a rematch is on its way begins no second game, which would seat the arrivals of both at one
// table.
TEST_F(Contest, AStartTappedAfterARematchBeginsOneGameOfThreeThatPlaysToItsResult) {
    openContest();
    const QString rival = std::get<1>(beatenBy());
    const QPointF start = centreOf(app.waitFor("QuizQuizStartUI/bt_Start"));
    app.tap("QuizQuizStartUI/bt_LoseRecord");
    app.tap(app.waitFor("Popup_Zentor_RematchList/User1/bt_Rematch"));
    app.waitUntilGone("Popup_Zentor_RematchList");
    app.tapAt(start);
    app.screenshot("QuizQuizStartAfterRematch", 0);
    EXPECT_EQ(app.waitForText("users1/nickname", 15), rival);
    app.waitFor("users2", 15);
    winEveryRound();
    app.waitFor("QuizQuizResultUI/bt_Retry", RoundLength);
    EXPECT_EQ(quiz().participants().size(), 3);
    EXPECT_EQ(app.server.count("QuizQuizStartInfoReq"), 1) << "one game asked for";
    EXPECT_EQ(app.server.count("QuizQuizResultInfoReq"), 1);
}

/// The week's turn: the start screen opened two minutes before midnight in the service's zone, on a Sunday, with a
/// record in the week that is ending. The Sunday is one to come, at least a week away, so that neither week is the
/// one that the machine's own clock is in while the game and the server start up.
class ContestOverTheTurn : public Contest {
protected:
    static QDateTime aSundayToCome() {
        QDate day = QDate::currentDate().addDays(7);
        while (day.dayOfWeek() != Qt::Sunday)
            day = day.addDays(1);
        return {day, QTime(14, 58), Qt::UTC};
    }

    const QDateTime sundayNight = aSundayToCome();
    const QDateTime monday = sundayNight.addSecs(3 * 60);

    void SetUp() override {
        Contest::SetUp();
        setClocks(sundayNight);
        signInAs(app, {.studied = 18, .goldKeys = 10});
        app.server.db().run("INSERT INTO contest_scores (learner_id, week, score, wins, losses) SELECT id, ?, 1450, 3, "
                            "1 FROM learners WHERE guid = ?",
                            weekAt(sundayNight), MyAccount::UserGUID());
        app.tap("bt_King");
        app.waitFor("QuizQuizStartUI/bt_Start");
        EXPECT_EQ(app.waitForText("QuizQuizStartUI/t_KingCount"), "3") << "the week that is ending";
        lastWeeks = QuizQuizInfo::settings().s_InputType;
    }

    void setClocks(const QDateTime& time) {
        WallClock::set(time);
        app.server.setClock(time);
    }

    static qint64 weekAt(const QDateTime& time) {
        return Server::Weeks::weekOfDay((time.toSecsSinceEpoch() + Server::Weeks::ZoneSeconds) /
                                        Server::Weeks::SecondsADay);
    }

    static InputType kindOf(const QDateTime& time) {
        return weekAt(time) % 2 == 0 ? InputType::Spelling : InputType::Unscramble;
    }

    /// The game of the new week has seated its table: the learner comes with a new week's score, answers in the new
    /// week's way, and the server was asked once for the week and once for a game.
    void expectTheNewWeeksGame(int prepares, int starts) {
        app.waitFor("users2", 15);
        EXPECT_EQ(app.waitForText("users0/score"), "1000") << "a new week's score, not the last week's 1450";
        EXPECT_NE(quiz().inputType(), lastWeeks) << "the new week's way to answer";
        EXPECT_EQ(app.server.count("QuizQuizPrepareInfoReq"), prepares);
        EXPECT_EQ(app.server.count("QuizQuizStartInfoReq"), starts);
    }

    QuizInputType lastWeeks{};
};

// Left open over the turn, the start screen starts a game of the new week, as the server counts it.
TEST_F(ContestOverTheTurn, AStartScreenLeftOpenPlaysTheNewWeek) {
    const int prepares = app.server.count("QuizQuizPrepareInfoReq");
    setClocks(monday);
    app.tap("QuizQuizStartUI/bt_Start");
    expectTheNewWeeksGame(prepares + 1, 1);
    EXPECT_EQ(app.server.last<QuizQuizStartInfoReq>().rematchUserList->size(), 0);
    winEveryRound();
    app.waitFor("QuizQuizResultUI/bt_Retry", RoundLength);
    EXPECT_EQ(app.waitForText("QuizQuizResultUI/t_Score"), "1030/1100") << "the new week's first win";
    EXPECT_EQ(app.server.last<QuizQuizResultInfoReq>().inputType, kindOf(monday));
}

// A game begun before the turn and played after it counts in the week that it began in; its retry plays the new
// week, from the result screen without the start screen in between.
TEST_F(ContestOverTheTurn, ARetryAfterAGameThatStraddledTheTurnPlaysTheNewWeek) {
    app.tap("QuizQuizStartUI/bt_Start");
    app.waitFor("users2", 15);
    setClocks(monday);
    winEveryRound();
    app.waitFor("QuizQuizResultUI/bt_Retry", RoundLength);
    EXPECT_EQ(app.server.last<QuizQuizResultInfoReq>().inputType, kindOf(sundayNight)) << "the week it began in";

    const int prepares = app.server.count("QuizQuizPrepareInfoReq");
    bool startShown = false;
    QuizQuizStartUI* start = quiz().startUI();
    const auto watch = QObject::connect(start, &QuizQuizStartUI::changed, start,
                                        [start, &startShown] { startShown |= start->property("shown").toBool(); });
    const auto unwatch = qScopeGuard([watch] { QObject::disconnect(watch); });
    app.tap("QuizQuizResultUI/bt_Retry");
    expectTheNewWeeksGame(prepares + 1, 2);
    EXPECT_FALSE(startShown) << "the retry goes from the result to the matching";
}

// A retry that arrives while a rematch over the turn is on its way leaves that rematch as it was: one game, against
// the chosen opponent.
TEST_F(ContestOverTheTurn, ARetryDuringARematchsAskForTheWeekKeepsTheChosenOpponent) {
    Server::Database& db = app.server.db();
    const auto [rivalId, rival] = *db.row<qint64, QString>("SELECT learner_id, nickname FROM society JOIN learners ON "
                                                           "learners.id = learner_id ORDER BY learner_id LIMIT 1");
    db.run("INSERT INTO contest_defeats SELECT id, ?, ? FROM learners WHERE guid = ?", weekAt(sundayNight), rivalId,
           MyAccount::UserGUID());
    app.tap("QuizQuizStartUI/bt_LoseRecord");
    app.waitFor("Popup_Zentor_RematchList/User1/bt_Rematch");
    setClocks(monday);
    app.tap("Popup_Zentor_RematchList/User1/bt_Rematch");
    ASSERT_EQ(app.server.count("QuizQuizStartInfoReq"), 0) << "the rematch is on its way";
    quiz().Retry(); // as the result screen's button would
    EXPECT_EQ(app.waitForText("users1/nickname", 15), rival) << "the chosen opponent comes first";
    EXPECT_EQ(app.server.count("QuizQuizStartInfoReq"), 1);
    EXPECT_EQ(app.server.last<QuizQuizStartInfoReq>().rematchUserList->size(), 1);
}

TEST_F(Contest, ThePracticeGameAgainstTwoRobotsPlaysTheSameWayAndSendsNothing) {
    signInAs(app, {.studied = 18});
    ContestDoors::openPractice(); // as the first run's guide does
    app.waitFor("QuizQuizStartUI/bt_Start");
    EXPECT_FALSE(app.isShown("QuizQuizStartUI/go_Record"));
    const QList<double> arrivals = startAndMeetOpponents();
    EXPECT_NEAR(arrivals[1] - arrivals[0], 3, 0.2);
    EXPECT_EQ(app.server.count("QuizQuizStartInfoReq"), 0);
    EXPECT_NE(app.waitForText("users1/nickname"), app.waitForText("users2/nickname")) << "two different robots";

    winEveryRound();
    app.back(); // the back key leaves a race running
    EXPECT_FALSE(app.isShown("Popup_UGUI_MessageBox"));
    app.waitFor("QuizQuizResultUI/bt_Retry", RoundLength);
    EXPECT_EQ(quiz().Me()->TotalScore(), 175);
    EXPECT_FALSE(app.isShown("QuizQuizResultUI/go_InfoGroup"));
    EXPECT_EQ(app.server.count("QuizQuizResultInfoReq"), 0);
    app.screenshot("QuizQuizPracticeResult");

    // Another game whose cards do not all come: the result's buttons work again.
    app.server.answer<ThPacket::UserCard::BasicCardInfoListReq>({.cardInfos = QList<BasicCardInfoPtr>{}});
    app.tap("QuizQuizResultUI/bt_Retry");
    app.waitUntilTextShows("This course has too few cards for the quiz. Try another course, or come back later.");
    app.tap("Popup_UGUI_MessageBox/bt_Ok");
    EXPECT_TRUE(app.canTap("QuizQuizResultUI/bt_Exit")) << app.hindrance("QuizQuizResultUI/bt_Exit");
    app.server.heal();
    app.tap("QuizQuizResultUI/bt_Retry");
    app.waitFor("users1", 15);
    EXPECT_EQ(app.server.count("QuizQuizStartInfoReq"), 0);
}

TEST_F(Contest, ACourseThatGivesTooFewCardsSaysSoAndLetsTheLearnerTryAgain) {
    openContest();
    QList<BasicCardInfoPtr> three;
    for (const qint16 card : {1, 2, 3})
        three.append(std::make_shared<BasicCardInfo>(
            BasicCardInfo{.cardIndex = card, .contentsType = MyAccount::CurrentContentsType()}));
    app.server.answer<ThPacket::UserCard::BasicCardInfoListReq>({.cardInfos = three});
    app.tap("QuizQuizStartUI/bt_Start");
    app.waitUntilTextShows("This course has too few cards for the quiz. Try another course, or come back later.");
    app.screenshot("QuizQuizTooFewCards");
    dismissAndStartAgain();
}

TEST_F(Contest, CardsThatCannotBeLoadedSayTheConnectionFailedNotThatTheCourseIsShort) {
    openContest();
    HTTPDownloader::Instance().ClearCards();
    app.server.inject("/Cards/", {.times = TestServer::Always, .refuses = true});
    app.tap("QuizQuizStartUI/bt_Start");
    app.waitUntilTextShows("The quiz's cards could not be loaded. Please try again.");
    app.screenshot("QuizQuizCardsFailed");
    EXPECT_FALSE(app.showsText("This course has too few cards for the quiz. Try another course, or come back later."));
    EXPECT_GT(app.server.count("/Cards/"), 0);
    dismissAndStartAgain();
}

TEST_F(Contest, RoundsThatRanOutWhileTheAppWasAwayCloseUnanswered) {
    const auto [left, limit] = toTheSecondRound();
    PausedWordQuiz::get().Pause(left + limit + 1); // the second round's end and the third's fall within the absence

    EXPECT_EQ(quiz().currentRound(), 2);
    EXPECT_FALSE(quiz().isStartRound());
    for (const auto& member : quiz().participants())
        EXPECT_EQ(member->Scores.size(), 3) << "each closed round has its points";
    EXPECT_EQ(quiz().Me()->WrongIndexs.size(), 3);
    app.waitUntil([] { return quiz().isStartRound() && quiz().currentRound() == 3; }, "the fourth round", RoundLength);
    PausedWordQuiz::get().Pause(1);
    EXPECT_TRUE(quiz().isStartRound()) << "a short absence changes nothing";
}

TEST_F(Contest, AbsenceOfAPhoneThatFrozeTheGameClosesTheRoundsThatRanOutMeanwhile) {
    const auto [left, limit] = toTheSecondRound();
    // Only the device's clock moves while the game is away: its timers stood still.
    WallClock::set(WallClock::now());
    Engine::instance().setPaused(true);
    WallClock::advance(left + limit + 1);
    Engine::instance().setPaused(false);
    EXPECT_EQ(quiz().currentRound(), 2);
    EXPECT_FALSE(quiz().isStartRound());
    app.waitUntil([] { return quiz().isStartRound() && quiz().currentRound() == 3; }, "the fourth round", RoundLength);
}

// Home's contest row names the week's course, the one that the start screen then shows.
TEST_F(Contest, HomesContestRowNamesTheWeeksCourse) {
    signInAs(app, {.studied = 18, .goldKeys = 10});
    app.waitFor("bt_King");
    const QString course = UtilContents::GetContentsName(MyAccount::CurrentContentsType());
    EXPECT_TRUE(app.showsText("This week: " + course));
    app.tap("bt_King");
    EXPECT_EQ(app.waitForText("QuizQuizStartUI/t_Course"), course);
}

} // namespace

namespace {

/// A contest played to its result and left for home leaves nothing behind after the first.
TEST_F(Contest, ContestsLeftForHomeLeaveNothingBehindRoundAfterRound) {
    openContest();
    app.back();
    app.waitForHome();
    LiveObjects::expectNothingPilesUp([&] {
        app.tap("bt_King");
        startAndMeetOpponents();
        winEveryRound();
        app.tap(app.waitFor("QuizQuizResultUI/bt_Exit", RoundLength));
        app.waitForHome();
        app.step(2);
    });
}

} // namespace
