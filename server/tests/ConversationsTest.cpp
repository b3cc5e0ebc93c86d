#include "protocol/InRoom.h"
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

    learner.call(result(1, 75, 60));
    learner.call(result(2, 100, 99));
    EXPECT_EQ(learner.call(result(1, 100, 80)).takeUserExp, 16);
    learner.call(result(1, 25, 20));
    learner.call(result(1, 100, 95, false));
    learner.call(result(2, 50, 40));

    const auto room = learner.call(DialogRoomInfoReq{.contentsType = ContentsType::SmallTalk});
    EXPECT_EQ(room.Step1Score, 80);
    EXPECT_EQ(room.Step2Score, 40);
    EXPECT_EQ(learner.statusOf(result(4, 100, 80)), 400);
    EXPECT_EQ(learner.statusOf(result(1, 100, 5000)), 400);
}
