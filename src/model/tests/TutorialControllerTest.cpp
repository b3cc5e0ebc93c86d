/*
 * Drives the tutorial controller through fakes for the guide runners, the progress server and the
 * rows shown at home. A test sets the server's answer and the rows, calls the controller, then
 * reads which guides the runners were told to start. While the answer is unset a request stays
 * open, which lets tests cover silence and late answers too.
 */
#include "model/TutorialController.h"

#include "support/EngineTest.h"

namespace {

struct FakeRunners : GuideRunners {
    void start(Guide guide) override { started << guide; }
    // A guide counts as running from its start until the test clears the list, as no fake guide
    // finishes by itself.
    bool isAnyGuideRunning() const override { return !started.isEmpty(); }

    QList<Guide> started;
};

struct FakeServer : GuideServer {
    void requestStatusList(const Callback<const QMap<QString, bool>&>& onAnswer) override {
        ++requests;
        // Kept even when answered at once, so that a test can play the answer again later.
        held = onAnswer;
        if (status)
            onAnswer(*status);
    }

    std::optional<QMap<QString, bool>> status;
    int requests = 0;
    Callback<const QMap<QString, bool>&> held;
};

struct FakeRows : GuidedRows {
    bool hasQuestRow() const override { return quests; }

    bool quests = true;
};

class Guides : public EngineTest {
protected:
    // Declared before the references below, because members are initialised in this order and each
    // `add` needs it alive.
    Plugs plugs;
    FakeRunners& runners = plugs.add<FakeRunners>();
    FakeServer& server = plugs.add<FakeServer>();
    FakeRows& rows = plugs.add<FakeRows>();
    TutorialController& guides = TutorialController::Instance();
};

TEST_F(Guides, HomeStartsTheFirstUnseenGuideAndOnlyTheRecommendationMayJoinIt) {
    server.status = {{"Quest", true}};
    guides.StartGuideInBuilding();
    // MyInfo is running by now, which holds Course back but not Recommned. One server answer
    // serves all three calls.
    guides.StartGuide(Guide::Course);
    guides.StartGuide(Guide::Recommned);
    EXPECT_EQ(runners.started, QList({Guide::MyInfo, Guide::Recommned}));
    EXPECT_EQ(server.requests, 1);
}

TEST_F(Guides, AHomeWithoutTheQuestsRowStartsNotTheQuestGuideThatWouldWaitForIt) {
    rows.quests = false;
    guides.StartGuideInBuilding();
    EXPECT_EQ(runners.started, QList({Guide::MyInfo}));

    // Empties the fake's list, or MyInfo would still count as running.
    runners.started.clear();
    guides.CompleteGuide(Guide::MyInfo);
    rows.quests = true;
    guides.StartGuideInBuilding();
    EXPECT_EQ(runners.started, QList({Guide::Quest})) << "home shows the row once more";
}

TEST_F(Guides, TheFirstLessonNeedsTheServersWordWhichEachAccountAsksForItsOwn) {
    guides.StartGuide(Guide::FirstLearning);
    EXPECT_TRUE(runners.started.isEmpty()) << "the request failed";

    // Another account signs in within the same run: the server is asked for that account's progress.
    guides.ClearGuideData(false);
    server.status = {{"FirstLearning", true}};
    guides.StartGuide(Guide::FirstLearning);
    guides.StartGuide(Guide::FirstLearning_FriendRoom);
    EXPECT_EQ(runners.started, QList({Guide::FirstLearning_FriendRoom}));
    EXPECT_EQ(server.requests, 2);

    // A learner who withdraws and starts over gets the first lesson's guide again.
    runners.started.clear();
    guides.ClearGuideData(true);
    // An empty map is an answer that names no guide as seen, unlike the unset status, which gets
    // no answer at all.
    server.status = QMap<QString, bool>{};
    guides.StartGuide(Guide::FirstLearning);
    EXPECT_EQ(runners.started, QList({Guide::FirstLearning}));
    EXPECT_EQ(server.requests, 3);
}

TEST_F(Guides, AnAnswerForAnAccountThatLeftIsDropped) {
    guides.StartGuide(Guide::Quest);
    const auto late = server.held;
    guides.ClearGuideData(false);
    late({{"Quest", true}});
    EXPECT_FALSE(guides.CheckGuide(Guide::Quest)) << "the first account's progress came after it left";
}

TEST_F(Guides, TheServerCanTurnALocallyCompleteGuideBackToIncomplete) {
    guides.CompleteGuide(Guide::Quest);
    // MyInfo is seen, so the start of Quest shows that the server's false replaced the local
    // completion.
    server.status = {{"Quest", false}, {"MyInfo", true}};
    guides.StartGuideInBuilding();
    EXPECT_EQ(runners.started, QList({Guide::Quest}));
}

// Those that wait for the guides hear each change of whether the tutorial or a first lesson's guide plays, and only a
// change.
TEST_F(Guides, ThoseWaitingHearEachChangeOfWhatPlaysOnce) {
    int heard = 0;
    QObject::connect(&guides, &TutorialController::guidesChanged, [&heard] { ++heard; });
    guides.playTutorial = true;
    guides.playTutorial = true;
    EXPECT_EQ(heard, 1);
    guides.playFirstLearning = true;
    guides.playFirstLearning_FriendRoom = true;
    EXPECT_EQ(heard, 3);
    EXPECT_TRUE(guides.playFirstLearning);
    guides.playTutorial = false;
    guides.playFirstLearning = false;
    // Already false, so it adds nothing: three real changes take the count from 3 to 6.
    guides.playFirstLearning = false;
    guides.playFirstLearning_FriendRoom = false;
    EXPECT_EQ(heard, 6);
}

} // namespace
