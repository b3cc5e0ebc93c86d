// One learner signed in on two devices at once, each playing a game of its own to its end.

#include "protocol/Common.h"
#include "protocol/Contents.h"
#include "protocol/InRoom.h"
#include "protocol/Login.h"
#include "protocol/Quiz.h"
#include "server/Database.h"
#include "server/accounts/Session.h"
#include "server/tests/Learners.h"
#include "support/TestServer.h"
#include "tables/BuiltInTables.h"
#include "tables/CommonConfigTable.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

using namespace ThPacket::Quiz;

class TwoDevices : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_EQ(value("SELECT count(DISTINCT learner_id) FROM sessions"), 1);
        ASSERT_EQ(value("SELECT count(*) FROM sessions"), 2);
    }

    int value(Server::Sql query) { return server.db().value<int>(query).value_or(0); }

    QByteArray myGuid() { return *server.db().value<QByteArray>("SELECT guid FROM learners WHERE id = 1"); }

    /// Starts a contest game and gives the result that wins it, naming that game's own opponents.
    QuizQuizResultInfoReq startContest(TestClient& device) {
        const auto opponents = *device.call(QuizQuizStartInfoReq{}).memberInfos;
        EXPECT_EQ(opponents.size(), 2);
        return {.firstPlaceUserGUID = myGuid(),
                .secondPlaceUserGUID = *opponents.value(0)->memberItem->userGUID,
                .thirdPlaceUserGUID = *opponents.value(1)->memberItem->userGUID,
                .correctCardList = QList<int>{1, 2},
                .wrongCardList = QList<int>{},
                .score = QList<int>{100, 40, 20}};
    }

    TestServer server;
    TestClient phone = TestClient::guest(server);
    TestClient tablet = secondDevice(server, phone);
};

// Each device's exam is its own: the exam that one hands in leaves the other's open, and nothing is taken twice.
TEST_F(TwoDevices, EachHandsInItsOwnExam) {
    phone.call(ProficiencyTestInfoReq{});
    tablet.call(ProficiencyTestInfoReq{});
    EXPECT_EQ(phone.call(ProficiencyTestResultReq{.takeScore = 60}).takeRankingScore, 60);
    EXPECT_EQ(tablet.statusOf(ProficiencyTestResultReq{.takeScore = 70}), 200);
    EXPECT_EQ(value("SELECT best FROM exam_weeks WHERE learner_id = 1"), 70);
    EXPECT_EQ(phone.statusOf(ProficiencyTestResultReq{.takeScore = 80}), 400) << "its exam was handed in";
    EXPECT_EQ(tablet.statusOf(ProficiencyTestResultReq{.takeScore = 80}), 400) << "its exam was handed in";
}

// A contest game begun on one device is not replaced by the game begun on the other: each result counts, once.
TEST_F(TwoDevices, EachFinishesItsOwnContestGame) {
    const QuizQuizResultInfoReq onPhone = startContest(phone);
    const QuizQuizResultInfoReq onTablet = startContest(tablet);
    EXPECT_EQ(phone.call(onPhone).weeklyScore, 1030);
    EXPECT_EQ(tablet.call(onTablet).weeklyScore, 1060);
    EXPECT_EQ(phone.statusOf(onPhone), 400) << "a result counts once";
    EXPECT_EQ(tablet.statusOf(onTablet), 400) << "a result counts once";
    EXPECT_EQ(phone.call(QuizQuizPrepareInfoReq{}).weeklyWinCount, 2);
}

// Both devices pay for a try at the same unit: each try's result is taken, and no more results than tries.
TEST_F(TwoDevices, EachHandsInTheTryItPaidFor) {
    ASSERT_TRUE(TableManager::ReadCommonTables());
    server.db().run("UPDATE learners SET gold_keys = 100 WHERE id = 1");
    studyFirstCards(server, 1);
    phone.call(QuizInfoReq{.testReviewUnitIndex = 1});
    tablet.call(QuizInfoReq{.testReviewUnitIndex = 1});
    EXPECT_EQ(value("SELECT gold_keys FROM learners WHERE id = 1"), 100 - 2 * CommonConfigTable::OX().ChallengeGoldKey);

    EXPECT_EQ(phone.statusOf(QuizResultReq{.testReviewUnitIndex = 1, .takeScore = 10}), 200);
    EXPECT_EQ(tablet.statusOf(QuizResultReq{.testReviewUnitIndex = 1, .takeScore = 20}), 200);
    EXPECT_EQ(phone.statusOf(QuizResultReq{.testReviewUnitIndex = 1, .takeScore = 30}), 400) << "no try left";
    EXPECT_EQ(value("SELECT tries FROM unit_quizzes WHERE learner_id = 1 AND unit = 1"), 2);
    EXPECT_EQ(value("SELECT best FROM unit_quizzes WHERE learner_id = 1 AND unit = 1"), 20);
}

// Each device plays in a course of its own: a try started in the phone's course is paid, handed in and counted there,
// though the tablet has gone to another course meanwhile.
TEST_F(TwoDevices, EachPlaysInItsOwnCourse) {
    using ThPacket::Login::ContentsInfoReq;
    ASSERT_TRUE(TableManager::ReadCommonTables());
    server.db().run("UPDATE learners SET gold_keys = 100 WHERE id = 1");
    studyFirstCards(server, 12);
    phone.call(ContentsInfoReq{.contentsType = ContentsType::EverydayLife});
    tablet.call(ContentsInfoReq{.contentsType = ContentsType::AtWork});
    EXPECT_EQ(phone.call(QuizInfoReq{.testReviewUnitIndex = 1}).goldKey, 100) << "the classroom's first quiz is free";
    EXPECT_EQ(phone.statusOf(QuizResultReq{.testReviewUnitIndex = 1, .takeScore = 90}), 200);
    EXPECT_EQ(value("SELECT count(*) FROM unit_quizzes WHERE learner_id = 1 AND course = 5 AND passed"), 1);
    EXPECT_EQ(value("SELECT count(*) FROM unit_quizzes WHERE learner_id = 1 AND course = 33"), 0);
    EXPECT_EQ(buildingOf(phone).classroomCardInfo->cardIndex, 13) << "the phone's course is still the phone's";
}

// The account's course is the one chosen last on any device: a change to the learner on a device that is in another
// course leaves it so, and choosing that device's course again makes it the account's.
TEST_F(TwoDevices, TheAccountsCourseIsTheOneChosenLast) {
    using ThPacket::Login::ContentsInfoReq;
    ASSERT_TRUE(TableManager::ReadCommonTables());
    server.db().run("UPDATE learners SET gold_keys = 100 WHERE id = 1");
    studyFirstCards(server, 1);
    phone.call(ContentsInfoReq{.contentsType = ContentsType::EverydayLife});
    tablet.call(ContentsInfoReq{.contentsType = ContentsType::AtWork});
    phone.call(QuizInfoReq{.testReviewUnitIndex = 1});
    ASSERT_LT(value("SELECT gold_keys FROM learners WHERE id = 1"), 100) << "the phone spent keys";
    EXPECT_EQ(value("SELECT course FROM learners WHERE id = 1"), int(ContentsType::AtWork));
    phone.call(ContentsInfoReq{.contentsType = ContentsType::EverydayLife});
    EXPECT_EQ(value("SELECT course FROM learners WHERE id = 1"), int(ContentsType::EverydayLife));
}

// A free try started while the other device's paid try is open is a try of its own: both are handed in.
TEST_F(TwoDevices, AFreeTryBesideAPaidOneIsHandedInToo) {
    ASSERT_TRUE(TableManager::ReadCommonTables());
    server.db().run("UPDATE learners SET gold_keys = 100 WHERE id = 1");
    studyFirstCards(server, 11);
    phone.call(QuizInfoReq{.testReviewUnitIndex = 1});
    ASSERT_LT(value("SELECT gold_keys FROM learners WHERE id = 1"), 100) << "a try from the list is paid for";
    studyFirstCards(server, 12);
    const int keys = value("SELECT gold_keys FROM learners WHERE id = 1");
    tablet.call(QuizInfoReq{.testReviewUnitIndex = 1});
    tablet.call(QuizInfoReq{.testReviewUnitIndex = 1});
    ASSERT_EQ(value("SELECT gold_keys FROM learners WHERE id = 1"), keys) << "the classroom's first quiz is free";

    EXPECT_EQ(tablet.statusOf(ExamResultReq{.testReviewUnitIndex = 1, .takeScore = 40}), 200);
    EXPECT_EQ(phone.statusOf(QuizResultReq{.testReviewUnitIndex = 1, .takeScore = 10}), 200) << "its paid try";
    EXPECT_EQ(tablet.statusOf(ExamResultReq{.testReviewUnitIndex = 1, .takeScore = 90}), 400) << "no try left";
    EXPECT_EQ(value("SELECT tries FROM unit_quizzes WHERE learner_id = 1 AND unit = 1"), 2);
}

// A conversation opened on both devices earns its experience on each.
TEST_F(TwoDevices, EachConversationEarnsItsExperience) {
    using namespace ThPacket::InRoom;
    const DialogRoomInfoReq open{.contentsType = ContentsType::SmallTalk};
    const DialogRoomResultReq result{
        .contentsType = ContentsType::SmallTalk, .currentStep = 1, .progress = 100, .resultScore = 90};
    phone.call(open);
    tablet.call(open);
    const int earned = phone.call(result).takeUserExp;
    EXPECT_GT(earned, 0);
    EXPECT_EQ(tablet.call(result).takeUserExp, earned);
    EXPECT_EQ(phone.call(result).takeUserExp, 0) << "its conversation has earned already";
}

// A lesson played on one device is neither dropped by the other's arrival at home nor mixed with its lesson.
TEST_F(TwoDevices, EachLessonIsItsOwn) {
    answerCard(phone, RoomType::Classroom, 1);
    buildingOf(tablet);
    answerCard(tablet, RoomType::ReviewRoom, 2, false);
    const auto onPhone = phone.call(lessonResult(RoomType::Classroom, 1));
    EXPECT_TRUE(onPhone.success);
    EXPECT_GT(onPhone.takeUserExp, 0);
    const auto onTablet = tablet.call(lessonResult(RoomType::ReviewRoom, 2));
    EXPECT_TRUE(onTablet.success);
    EXPECT_EQ(value("SELECT count(*) FROM user_cards WHERE learner_id = 1"), 2);
}

// A lesson left open before each device kept its own goes on on the device used last, the phone here though the
// tablet signed in later, and only there: the other device cannot finish it a second time.
TEST_F(TwoDevices, ALessonOpenBeforeGoesOnOnTheDeviceUsedLast) {
    answerCard(phone, RoomType::Classroom, 1);
    server.db().migrate("lessons kept by learner", {R"(
        CREATE TABLE old_lessons (learner_id INTEGER PRIMARY KEY, course INTEGER, card INTEGER, combo INTEGER,
            broken_combo INTEGER, is_self_review INTEGER, saw_translation INTEGER, result BLOB);
        INSERT INTO old_lessons SELECT learner_id, course, card, combo, broken_combo, is_self_review, saw_translation,
            result FROM open_lessons;
        DROP TABLE open_lessons;
        ALTER TABLE old_lessons RENAME TO open_lessons;
        CREATE TABLE old_answers (learner_id INTEGER NOT NULL, request BLOB NOT NULL, UNIQUE (learner_id, request));
        INSERT INTO old_answers SELECT learner_id, request FROM open_lesson_answers ORDER BY rowid;
        DROP TABLE open_lesson_answers;
        ALTER TABLE old_answers RENAME TO open_lesson_answers;
        CREATE TABLE old_scores (learner_id INTEGER NOT NULL, step INTEGER, course INTEGER, card INTEGER,
            score INTEGER, PRIMARY KEY (learner_id, step));
        INSERT INTO old_scores SELECT learner_id, step, course, card, score FROM open_lesson_scores;
        DROP TABLE open_lesson_scores;
        ALTER TABLE old_scores RENAME TO open_lesson_scores;
        UPDATE schema_versions SET version = version - 1 WHERE owner = 'OpenLesson';
    )"});
    ASSERT_EQ(value("SELECT count(*) FROM open_lessons"), 1);
    server.db().run("UPDATE sessions SET last_used = (SELECT max(last_used) FROM sessions) + 1 WHERE id = "
                    "(SELECT min(id) FROM sessions)");
    server.restart();
    EXPECT_EQ(value("SELECT count(*) FROM open_lessons"), 1);
    EXPECT_EQ(value("SELECT count(*) FROM open_lesson_answers"), 1) << "its answer went with it";
    const auto result = phone.call(lessonResult(RoomType::Classroom, 1));
    EXPECT_TRUE(result.success);
    EXPECT_GT(result.takeUserExp, 0);
    EXPECT_FALSE(tablet.call(lessonResult(RoomType::Classroom, 1)).success) << "the tablet has no lesson open";
}

// An exam, a contest game and a conversation left open before each device kept its own go on the device used last
// alone, so that none is handed in once on each device.
TEST_F(TwoDevices, GamesOpenBeforeGoOnTheDeviceUsedLast) {
    using namespace ThPacket::InRoom;
    phone.call(ProficiencyTestInfoReq{});
    phone.call(QuizQuizStartInfoReq{});
    phone.call(DialogRoomInfoReq{.contentsType = ContentsType::SmallTalk});
    server.db().migrate("games kept by learner", {R"(
        CREATE TABLE old_exams (learner_id INTEGER PRIMARY KEY);
        INSERT INTO old_exams SELECT learner_id FROM exam_starts;
        DROP TABLE exam_starts;
        ALTER TABLE old_exams RENAME TO exam_starts;
        CREATE TABLE old_games (learner_id INTEGER PRIMARY KEY, week INTEGER NOT NULL, first_opponent INTEGER,
            second_opponent INTEGER);
        INSERT INTO old_games SELECT learner_id, week, first_opponent, second_opponent FROM contest_games;
        DROP TABLE contest_games;
        ALTER TABLE old_games RENAME TO contest_games;
        CREATE TABLE old_conversations (learner_id INTEGER NOT NULL, course INTEGER NOT NULL,
            PRIMARY KEY (learner_id, course));
        INSERT INTO old_conversations SELECT learner_id, course FROM open_conversations;
        DROP TABLE open_conversations;
        ALTER TABLE old_conversations RENAME TO open_conversations;
        DROP INDEX contest_scores_by_week;
        UPDATE schema_versions SET version = version - 1 WHERE owner IN ('Exams', 'Conversations');
        UPDATE schema_versions SET version = version - 2 WHERE owner = 'Contests';
        UPDATE sessions SET last_used = (SELECT max(last_used) FROM sessions) + 1 WHERE id = (SELECT min(id) FROM sessions);
    )"});
    server.restart();
    constexpr Server::Sql OnThePhone = R"(
        SELECT (SELECT count(*) FROM exam_starts) || (SELECT count(*) FROM contest_games) ||
            (SELECT count(*) FROM open_conversations) || (SELECT count(*) FROM sessions WHERE id = (SELECT min(id)
            FROM sessions) AND device_id = (SELECT device_id FROM exam_starts) AND device_id = (SELECT device_id
            FROM contest_games) AND device_id = (SELECT device_id FROM open_conversations)))";
    EXPECT_EQ(server.db().value<QString>(OnThePhone), "1111") << "one of each, all the phone's";
    EXPECT_EQ(tablet.statusOf(ProficiencyTestResultReq{.takeScore = 70}), 400);
    EXPECT_EQ(phone.call(ProficiencyTestResultReq{.takeScore = 60}).takeRankingScore, 60);
}

// Whatever a device left open goes when its session ends, however that comes; the other device's stays.
TEST_F(TwoDevices, ADevicesOpenGamesGoWhenItsSessionEnds) {
    using namespace ThPacket::InRoom;
    using namespace ThPacket::Login;
    constexpr Server::Sql Stray = R"(
        SELECT count(*) FROM (SELECT learner_id, device_id FROM open_lessons UNION ALL
            SELECT learner_id, device_id FROM open_lesson_answers UNION ALL
            SELECT learner_id, device_id FROM exam_starts UNION ALL
            SELECT learner_id, device_id FROM contest_games UNION ALL
            SELECT learner_id, device_id FROM open_conversations) AS open
        WHERE NOT EXISTS (SELECT 1 FROM sessions
            WHERE sessions.learner_id = open.learner_id AND sessions.device_id = open.device_id))";
    constexpr Server::Sql Open = R"(
        SELECT (SELECT count(*) FROM open_lessons) + (SELECT count(*) FROM open_lesson_answers) +
            (SELECT count(*) FROM exam_starts) + (SELECT count(*) FROM contest_games) +
            (SELECT count(*) FROM open_conversations))";
    // The tablet signed in last, so its session is the newest.
    constexpr Server::Sql AgeTheTablet = "UPDATE sessions SET last_used = last_used - ? WHERE id = (SELECT max(id) "
                                         "FROM sessions)";
    const std::vector<std::pair<const char*, std::function<void(TestServer&, TestClient&)>>> endings = {
        {"signed out", [](TestServer&, TestClient& tablet) { tablet.call(UserLogoutNtf{}); }},
        {"signed out once unused too long",
         [&](TestServer& server, TestClient& tablet) {
             server.db().run(AgeTheTablet, Server::Session::IdleSeconds);
             tablet.call(UserLogoutNtf{});
         }},
        {"unused too long",
         [&](TestServer& server, TestClient&) {
             server.db().run(AgeTheTablet, Server::Session::IdleSeconds);
             TestClient::guest(server, "someone else's phone");
         }},
        {"making room",
         [&](TestServer& server, TestClient& tablet) {
             server.db().run(AgeTheTablet, 1);
             for (int device = 1; device < Server::Session::MostSessions; ++device)
                 secondDevice(server, tablet, QString("device %1").arg(device));
         }},
        {"another learner signed in on it",
         [](TestServer&, TestClient& tablet) {
             tablet.call(AuthenticationReq{.deviceID = "tablet", .loginType = LoginType::Guest});
         }},
    };
    for (const auto& [ending, end] : endings) {
        SCOPED_TRACE(ending);
        TestServer server;
        TestClient phone = TestClient::guest(server);
        TestClient tablet = secondDevice(server, phone);
        for (TestClient* device : {&phone, &tablet}) {
            answerCard(*device, RoomType::Classroom, 1);
            device->call(ProficiencyTestInfoReq{});
            device->call(QuizQuizStartInfoReq{});
            device->call(DialogRoomInfoReq{.contentsType = ContentsType::SmallTalk});
        }
        const int open = server.db().value<int>(Open).value_or(0);
        ASSERT_EQ(open % 2, 0);
        ASSERT_GE(open, 10) << "each device holds a lesson, its answer, an exam, a game and a conversation";

        end(server, tablet);
        EXPECT_EQ(server.db().value<int>(Stray), 0);
        EXPECT_EQ(server.db().value<int>(Open), open / 2) << "the phone's stay";
        EXPECT_TRUE(phone.call(lessonResult(RoomType::Classroom, 1)).success);
    }
}

} // namespace

namespace {

// The course started over on one device is empty by the time that the other asks for the same: that second reset has
// nothing left to do and takes neither keys nor a ticket.
TEST_F(TwoDevices, ACourseStartedOverOnOneIsNotPaidForAgainOnTheOther) {
    constexpr int Ticket = 10800002;
    ASSERT_TRUE(TableManager::readBuiltInTables());
    const auto course = ContentsType(value("SELECT course FROM learners WHERE id = 1"));
    const auto reset = ThPacket::Contents::ContentsDeleteReq{.contentsType = course};
    const int price = CommonConfigTable::GetNeedGoldKey(GoldKeyUseType::ContentsReset);
    ASSERT_GT(price, 0);
    const auto keys = [this] { return value("SELECT gold_keys FROM learners WHERE id = 1"); };
    const auto tickets = [this] { return value("SELECT coalesce(sum(count), 0) FROM items WHERE learner_id = 1"); };
    for (const bool withTicket : {false, true}) {
        SCOPED_TRACE(withTicket ? "with a ticket" : "with keys");
        server.db().run("UPDATE learners SET gold_keys = ? WHERE id = 1", 2 * price);
        server.db().run("DELETE FROM items WHERE learner_id = 1");
        if (withTicket)
            server.db().run("INSERT INTO items (learner_id, item_index, count) VALUES (1, ?, 2)", Ticket);
        studyFirstCards(server, 3);

        EXPECT_EQ(phone.call(reset).goldKey, withTicket ? 2 * price : price);
        EXPECT_EQ(tickets(), withTicket ? 1 : 0);
        const auto again = tablet.call(reset);
        EXPECT_EQ(again.goldKey, keys());
        EXPECT_EQ(keys(), withTicket ? 2 * price : price) << "no keys for a course with nothing to start over";
        EXPECT_EQ(tickets(), withTicket ? 1 : 0) << "nor a ticket";
        EXPECT_EQ(value("SELECT count(*) FROM user_cards WHERE learner_id = 1"), 0);
    }
}

} // namespace
