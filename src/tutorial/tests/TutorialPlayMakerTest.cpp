/*
 * Checks which tutorial graph is played and where it resumes, and how the small guides take turns.
 * The version in a graph's name and the state for a marking point are plain lookups, and the
 * bundle tests then make sure that the second version's graphs really have those states. The guide
 * tests go through shared runners and advance by step(), since a requested guide is looked for
 * only after a step; each ends its last guide before it finishes.
 */
#include "tutorial/runners/TutorialPlayMaker.h"
#include "content/tables/TableManager.h"
#include "tutorial/TutorialPlugs.h"
#include "tutorial/runners/FeatureGuides.h"
#include "tutorial/runners/GuidePlayMaker.h"

#include "support/EngineTest.h"
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <functional>

namespace {

// The number has to close the name, directly after letters or "_": the two adjacent literals join
// into "Tutorial_12", which gives 12, not 2. Names without a number, the empty name and
// "Tutorial.3" count as version 1.
TEST(TutorialPlayMaker, AGraphsVersionIsTheNumberInItsName) {
    const struct {
        const char* name;
        int version;
    } cases[] = {{"fullSet", 1},
                 {"tutorial2", 2},
                 {"Tutorial_1"
                  "2",
                  12},
                 {"", 1},
                 {"Tutorial.3", 1}};
    for (const auto& [name, version] : cases)
        EXPECT_EQ(TutorialPlayMaker::versionOf(name), version) << name;
}

// An empty string means that the point names no state to go on from. The other names have to exist
// in every second-version graph, which the bundle test below checks.
TEST(TutorialPlayMaker, WhereTheSecondVersionGoesOnDependsOnTheMarkingPoint) {
    using Point = TutorialMarkingPointType;
    const struct {
        Point point;
        QString state;
    } cases[] = {
        {Point::AccountCreateComplete, ""},
        {Point::AvatarCreateComplete, "Survey_0"},
        {Point::LevelTestComplete, "GetCard"},
        {Point::VocaLearningComplete, "GetCard"},
        {Point::ChallengeLearningComplete, "CourseTypeChallengeQuiz"},
        {Point::ChallengeQuizComplete, "SelectCourseType"},
        {Point::ContentsSelectComplete, ""},
    };
    for (const auto& [point, state] : cases)
        EXPECT_EQ(TutorialPlayMaker::resumeStateOf(point), state) << int(point);
}

class TutorialBundle : public EngineTest {};

TEST_F(TutorialBundle, OnlyASoundGraphOfTheBundleIsTaken) {
    // Both entries are well-formed JSON; the second differs by an action type that is not known,
    // which is enough for the graph to be refused.
    const QByteArray bundle = R"({
        "tutorial2": {"name": "tutorial2", "start": "A", "states": [{"name": "A"}]},
        "tutorial3": {"name": "tutorial3", "start": "A", "states": [{"name": "A", "actions": [{"type": "Nothing"}]}]}
    })";
    const auto graph = GuideGraph::fromBundle(bundle, "tutorial2");
    ASSERT_TRUE(graph);
    EXPECT_EQ(graph->start(), "A");
    EXPECT_FALSE(GuideGraph::fromBundle(bundle, "tutorial3")) << "an unknown action";
    EXPECT_FALSE(GuideGraph::fromBundle(bundle, "tutorial4")) << "not in the bundle";
    EXPECT_FALSE(GuideGraph::fromBundle(bundle, "")) << "no name";
    EXPECT_FALSE(GuideGraph::fromBundle("<html>Not found</html>", "tutorial2")) << "not a bundle";
}

TEST_F(TutorialBundle, EveryVariantThatTheContentOffersPassesAndHasTheStatesOfItsVersion) {
    QDirIterator files(":/tutorial/bundle");
    int count = 0;
    while (files.hasNext()) {
        QFile file(files.next());
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QString name = QFileInfo(file).completeBaseName();
        // fromBundle expects an object of graphs by name, while each file holds one bare graph. It
        // is wrapped under its file name, as {"tutorial2": ...}, and looked up by that same name.
        const auto graph = GuideGraph::fromBundle("{\"" + name.toUtf8() + "\": " + file.readAll() + "}", name);
        ASSERT_TRUE(graph) << name.toStdString();
        if (TutorialPlayMaker::versionOf(name) == 2) {
            // These are the states that resumeStateOf can return; a graph lacking one would have
            // nowhere to take the learner back to.
            for (const char* state : {"Survey_0", "GetCard", "CourseTypeChallengeQuiz", "SelectCourseType"})
                EXPECT_TRUE(graph->state(state)) << name.toStdString() << " lacks " << state;
        }
        ++count;
    }
    // An empty or missing resource folder would skip the loop and let the test pass with nothing
    // checked.
    EXPECT_GT(count, 0);
}

// Only a full 100 is "Easy", and 50 itself is still "Hard"; whatever lies between, such as 50.5 or
// 99.9, is "Nomal", spelled here as the code returns it.
TEST_F(TutorialBundle, TheRecommendationNamesTheLearnersAnswerRate) {
    const struct {
        double rate;
        const char* type;
    } cases[] = {{100, "Easy"}, {50, "Hard"}, {50.5, "Nomal"}, {0, "Hard"}, {99.9, "Nomal"}};
    for (const auto& [rate, type] : cases) {
        RecommendGuidePlayMaker::Instance().CorrectRate = rate;
        EXPECT_EQ(RecommendGuidePlayMaker::Instance().Type(), type) << rate;
    }
}

// The recommendation's runner stands idle until the server has told the learner's answer rate: no guide talks yet.
TEST_F(TutorialBundle, AGuidesRunnerThatPlaysNothingIsNoGuideUnderWay) {
    RecommendGuidePlayMaker::Instance().CorrectRate = 100;
    // The runner does count as running, which makes the next check meaningful: running alone must
    // not pass for a guide under way.
    ASSERT_TRUE(RecommendGuidePlayMaker::IsRunning());
    EXPECT_FALSE(TutorialGuideRunners().isAnyHomeGuideUnderWay());
}

class SmallGuides : public EngineTest {
protected:
    // The tables are read before each test, and a failure here stops the test before its body
    // runs.
    void SetUp() override { ASSERT_TRUE(TableManager::readBuiltInTables()); }
};

// A small guide asked for while another plays takes its place: a guide counts as under way at home all the while, and
// of two asked for before the old one has gone, the last starts, and only once.
TEST_F(SmallGuides, OneAskedForWhileAnotherPlaysTakesItsPlaceWithNoGapAndTheLastAskedWins) {
    using Type = SmallGuide::GuideType;
    TutorialGuideRunners guides;
    guides.startSmallGuide(Type::StudyRoom);
    step();
    ASSERT_TRUE(GuidePlayMaker::IsPlaying(Type::StudyRoom));

    // Both requests come with no step between them, so the second replaces the first while
    // StudyRoom still plays.
    guides.startSmallGuide(Type::ReviewRoom);
    guides.startSmallGuide(Type::TryQuiz);
    for (int frame = 0; frame < 3; ++frame) {
        // Checked before each step, so that a single frame without a guide during the handover
        // would show.
        EXPECT_TRUE(guides.isAnyHomeGuideUnderWay()) << "frame " << frame;
        step();
    }
    EXPECT_TRUE(GuidePlayMaker::IsPlaying(Type::TryQuiz));

    // Once TryQuiz ends, the step gives a leftover request for ReviewRoom the chance to start;
    // none may.
    GuidePlayMaker::Instance().End();
    step(1);
    EXPECT_FALSE(GuidePlayMaker::Exists()) << "no guide asked for earlier starts of itself";
    EXPECT_FALSE(guides.isAnyHomeGuideUnderWay());
}

// A guide that the plan or the course list starts while one small guide hands over to another is the last asked for:
// the one that waited does not start late, after it.
TEST_F(SmallGuides, AGuideStartedDuringAHandoverTakesThePlaceOfTheOneThatWaited) {
    using Type = SmallGuide::GuideType;
    TutorialGuideRunners guides;
    CourseInProgressGuide courseList;
    // Each way of starting is paired with the guide it should bring up. The functions hold
    // references to the two objects above, which therefore have to outlive this list.
    const std::pair<std::function<void()>, Type> starts[] = {
        {[&] { guides.startPlanDayGuide(); }, Type::DailyPlanAttendance},
        {[&] { guides.startPlanExitGuide(); }, Type::DailyPlanCloseButton},
        {[&] { EXPECT_TRUE(courseList.start()); }, Type::VisitCourseInprogress},
    };
    for (const auto& [start, type] : starts) {
        guides.startSmallGuide(Type::StudyRoom);
        step();
        ASSERT_TRUE(GuidePlayMaker::IsPlaying(Type::StudyRoom));
        // ReviewRoom now waits for StudyRoom to go, and the start under test follows with no step
        // between, in the middle of the handover.
        guides.startSmallGuide(Type::ReviewRoom);
        start();
        step(1);
        EXPECT_TRUE(GuidePlayMaker::IsPlaying(type)) << int(type);

        // Ending the guide shows whether ReviewRoom was still waiting, and leaves the shared
        // runner empty for the next round.
        GuidePlayMaker::Instance().End();
        step(1);
        EXPECT_FALSE(GuidePlayMaker::Exists()) << int(type) << ": the guide that waited starts late";
    }
}

} // namespace
