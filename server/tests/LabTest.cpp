/*
 * Drives the laboratory event and the feedback forms through a guest client's calls, then checks
 * the replies against what the server's database holds.
 */
#include "protocol/Etc.h"
#include "protocol/User.h"
#include "support/TestServer.h"

#include <gtest/gtest.h>

namespace {

using namespace ThPacket;

class Lab : public testing::Test {
protected:
    // Reads the row with id 1, so the tests count on `me` being the first learner in the database.
    int rubies() { return *server.db().value<int>("SELECT rubies FROM learners WHERE id = 1"); }
    int goldKeys() { return *server.db().value<int>("SELECT gold_keys FROM learners WHERE id = 1"); }

    // Must stay above `me`: members are built in order of declaration, and the guest is created on
    // this server.
    TestServer server;
    TestClient me = TestClient::guest(server);
};

TEST_F(Lab, TheChestPaysOnceWithTheNewBalancesAndCompletesTheEvent) {
    EXPECT_FALSE(*me.call(Etc::LaboratoryEventInfoReq{}).completed);
    me.call(Etc::LaboratoryEventStartNtf{});
    EXPECT_EQ(me.call(Etc::LaboratoryEventInfoReq{}).tryCount, 1);
    const int rubiesBefore = rubies();
    const int keysBefore = goldKeys();

    const auto first = me.call(Etc::OpenTreasureChestReq{.type = TreasureChestType::LaboratoryEventReward});
    ASSERT_EQ(first.itemList->size(), 2);
    EXPECT_GT(rubies(), rubiesBefore);
    // The chest's items carry the balance after the payout, not the amount won: going from 100
    // rubies to 120 would give 120 here, not 20. Rubies come first, gold keys second.
    EXPECT_EQ(first.itemList->at(0)->itemCount, rubies());
    EXPECT_GT(goldKeys(), keysBefore);
    EXPECT_EQ(first.itemList->at(1)->itemCount, goldKeys());
    EXPECT_TRUE(*me.call(Etc::LaboratoryEventInfoReq{}).completed);

    // A second opening gives an empty list, leaves the rubies as they were and doesn't count as
    // another try.
    const int paid = rubies();
    EXPECT_TRUE(
        me.call(Etc::OpenTreasureChestReq{.type = TreasureChestType::LaboratoryEventReward}).itemList->isEmpty());
    EXPECT_EQ(rubies(), paid);
    EXPECT_EQ(me.call(Etc::LaboratoryEventInfoReq{}).tryCount, 1);
}

TEST_F(Lab, FeedbackFormsAreKeptAsTheyCameAndBounded) {
    const QString learning = R"({"starRating":8,"feedback":"good","likeTag":[0,2],"dislikeTag":[],"completeType":1})";
    me.call(User::UserDataCollectionNtf{.name = User::UserDataCollectionName::LearningFeedback, .jsonData = learning});
    me.call(User::UserDataCollectionNtf2{.key = "FeedbackChallengeCourse", .jsonData = R"({"feedback":"ok"})"});
    const auto rows = [&] {
        return *server.db().value<QString>(
            "SELECT group_concat(form || ' ' || answers, '|') FROM (SELECT * FROM feedback ORDER BY id)");
    };
    // Both packet kinds land in one table, the first under its enumerator's name, the second under
    // its key, with the JSON text unchanged.
    EXPECT_EQ(rows(), "LearningFeedback " + learning + R"(|FeedbackChallengeCourse {"feedback":"ok"})");

    // With the two forms above, 62 are sent but only 50 rows remain.
    for (int answer = 0; answer < 60; ++answer)
        me.call(User::UserDataCollectionNtf2{.key = "FeedbackCourse", .jsonData = "{}"});
    EXPECT_EQ(server.db().value<int>("SELECT count(*) FROM feedback"), 50);
    EXPECT_EQ(me.statusOf(User::UserDataCollectionNtf2{.key = "FeedbackCourse", .jsonData = QString(5000, 'a')}), 413);
}

} // namespace
