// One learner signed in on two devices at once, each playing a game of its own to its end.

#include "protocol/Common.h"
#include "protocol/InRoom.h"
#include "protocol/Quiz.h"
#include "server/Database.h"
#include "server/tests/Learners.h"
#include "support/TestServer.h"
#include "tables/BuiltInTables.h"
#include "tables/CommonConfigTable.h"

#include <gtest/gtest.h>

namespace {

using namespace ThPacket::Quiz;

class TwoDevices : public testing::Test {
protected:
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

TEST_F(TwoDevices, AreOneLearner) {
    EXPECT_EQ(value("SELECT count(DISTINCT learner_id) FROM sessions"), 1);
    EXPECT_EQ(value("SELECT count(*) FROM sessions"), 2);
}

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

} // namespace
