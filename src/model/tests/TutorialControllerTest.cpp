#include "model/TutorialController.h"

#include "support/EngineTest.h"

namespace {

struct FakeRunners : GuideRunners {
    void start(Guide guide) override { started << guide; }
    bool isAnyGuideRunning() const override { return !started.isEmpty(); }

    QList<Guide> started;
};

struct FakeServer : GuideServer {
    void requestStatusList(const Callback<const QMap<QString, bool>&>& onAnswer) override {
        ++requests;
        if (status)
            onAnswer(*status);
    }

    std::optional<QMap<QString, bool>> status;
    int requests = 0;
};

class Guides : public EngineTest {
protected:
    Plugs plugs;
    FakeRunners& runners = plugs.add<FakeRunners>();
    FakeServer& server = plugs.add<FakeServer>();
    TutorialController& guides = TutorialController::Instance();
};

TEST_F(Guides, HomeStartsTheFirstUnseenGuideAndOnlyTheRecommendationMayJoinIt) {
    server.status = {{"Quest", true}};
    guides.StartGuideInBuilding();
    guides.StartGuide(Guide::Course);
    guides.StartGuide(Guide::Recommned);
    EXPECT_EQ(runners.started, QList({Guide::MyInfo, Guide::Recommned}));
    EXPECT_EQ(server.requests, 1);
}

TEST_F(Guides, TheFirstLessonNeedsTheServersWordWhichIsAskedOnceARun) {
    guides.StartGuide(Guide::FirstLearning);
    EXPECT_TRUE(runners.started.isEmpty()) << "the request failed";

    // Another account signs in: the server is not asked again, and the first lesson's guide waits for its word.
    guides.ClearGuideData(false);
    server.status = {{"FirstLearning", true}};
    guides.StartGuide(Guide::FirstLearning);
    guides.StartGuide(Guide::FirstLearning_FriendRoom);
    guides.StartGuide(Guide::Quest);
    EXPECT_EQ(runners.started, QList({Guide::Quest}));
    EXPECT_EQ(server.requests, 1);
}

TEST_F(Guides, TheServerCanTurnALocallyCompleteGuideBackToIncomplete) {
    guides.CompleteGuide(Guide::Quest);
    server.status = {{"Quest", false}, {"MyInfo", true}};
    guides.StartGuideInBuilding();
    EXPECT_EQ(runners.started, QList({Guide::Quest}));
}

} // namespace
