/*
 * Plays the small-talk conversation as a guest on a test server and checks which step results are
 * kept, what experience they earn and where they show up. DialogRoomResultReq sends a result,
 * while DialogRoomInfoReq both reads the stored scores and opens a conversation, so the order of
 * the two decides whether a result earns anything. Each test has a server and a learner of its
 * own, so no score carries over.
 */
#include "protocol/Contents.h"
#include "protocol/InRoom.h"
#include "server/Database.h"
#include "support/TestServer.h"

#include <gtest/gtest.h>

using namespace ThPacket::InRoom;

TEST(ConversationSteps, OnlyTheLearnersOwnRoleAtAnOpenStepCountsAndTheBestIsKept) {
    TestServer server;
    TestClient learner = TestClient::guest(server);
    const auto result = [](int step, int progress, int score, bool isUserMode = true) {
        return DialogRoomResultReq{.contentsType = ContentsType::SmallTalk,
                                   .currentStep = step,
                                   .progress = progress,
                                   .resultScore = score,
                                   .isUserMode = isUserMode};
    };

    // Step 1 stands at 75, not 100, so step 2 is not open yet and its 99 must be dropped. The 40
    // sent for step 2 at the end is then the first to count.
    learner.call(result(1, 75, 60));
    learner.call(result(2, 100, 99));
    learner.call(DialogRoomInfoReq{.contentsType = ContentsType::SmallTalk});
    // Completing step 1 opens step 2. The reward fits a fifth of the score: 80 gives 16 here, and
    // 90 gives 18 in the next test.
    EXPECT_EQ(learner.call(result(1, 100, 80)).takeUserExp, 16);
    // Neither the lower 20 nor the 95 played with isUserMode false may replace the 80.
    learner.call(result(1, 25, 20));
    learner.call(result(1, 100, 95, false));
    learner.call(result(2, 50, 40));

    const auto room = learner.call(DialogRoomInfoReq{.contentsType = ContentsType::SmallTalk});
    EXPECT_EQ(room.Step1Score, 80);
    EXPECT_EQ(room.Step2Score, 40);
    EXPECT_EQ(learner.statusOf(result(4, 100, 80)), 400);
    EXPECT_EQ(learner.statusOf(result(1, 100, 5000)), 400);
}

TEST(ConversationSteps, AConversationEarnsOnceForEachTimeItsRoomIsOpened) {
    TestServer server;
    TestClient learner = TestClient::guest(server);
    const DialogRoomResultReq result{
        .contentsType = ContentsType::SmallTalk, .currentStep = 1, .progress = 100, .resultScore = 90};
    EXPECT_EQ(learner.call(result).takeUserExp, 0) << "no conversation was opened";
    for (int conversation = 0; conversation < 2; ++conversation) {
        // Opening the room twice in a row must still give one reward, not two.
        learner.call(DialogRoomInfoReq{.contentsType = ContentsType::SmallTalk});
        learner.call(DialogRoomInfoReq{.contentsType = ContentsType::SmallTalk});
        EXPECT_EQ(learner.call(result).takeUserExp, 18);
        for (int again = 0; again < 50; ++again)
            EXPECT_EQ(learner.call(result).takeUserExp, 0);
    }
    // userExp is the running total, so the hundred repeats must have added nothing to it.
    EXPECT_EQ(*learner.call(result).userExp, 2 * 18);
}

TEST(ConversationSteps, ShowInTheCatalogueAndGoWithAReset) {
    using namespace ThPacket::Contents;
    constexpr ContentsType Course = ContentsType::SmallTalk;
    TestServer server;
    TestClient learner = TestClient::guest(server);
    // Selecting from learners saves looking up the guest's id.
    server.db().run("INSERT INTO user_cards (learner_id, course, card, attributes) SELECT id, ?, 1, 1 FROM learners",
                    Course);
    learner.call(DialogRoomResultReq{
        .contentsType = Course, .currentStep = 1, .progress = 75, .resultScore = 60, .isUserMode = true});

    const QList<ServiceContentsInfoPtr> courses = learner.call(ServiceContentsInfoListReq{}).contentsInfoList;
    const auto entry = std::ranges::find(courses, Course, [](const auto& each) { return *each->contensType; });
    ASSERT_NE(entry, courses.end());
    const auto steps = (*entry)->obtainCardInfo->dialogRoomProgressInfo.ptr();
    ASSERT_TRUE(steps);
    EXPECT_EQ(steps->step1Progress, 75);

    learner.call(ContentsDeleteReq{.contentsType = Course});
    EXPECT_EQ(learner.call(DialogRoomInfoReq{.contentsType = Course}).Step1Score, 0);
}
