/*
 * Checks the guide runtime with actions made for the purpose, then the game's own graphs. The test
 * actions write to s_log as they are entered and left, so a test plays a small JSON graph on
 * TestRunner and compares the log, the active state and the runner's life with what it expects.
 * Several tests end the runner from inside an action, where the machine is still busy with the
 * state. The last tests read the built-in graphs and hold them against the registered actions and
 * the lists of graphs that hear a wait.
 */
#include "support/EngineTest.h"
#include "tutorial/actions/ActionSupport.h"
#include "tutorial/runtime/GuideAction.h"
#include "tutorial/runtime/GuideActions.h"
#include "tutorial/runtime/GuideGlobals.h"
#include "tutorial/runtime/GuideRunner.h"

#include <QDirIterator>
#include <QFile>
#include <QSet>

namespace {

/// What the test actions did, in order.
QStringList s_log;

/// Writes its "say" when entered and left, and finishes when its "finish" says so.
struct Say : GuideAction {
    // Logs first, so that the entry stands ahead of whatever finish() or send() sets off. With
    // both given, it finishes before it sends.
    void enter() override {
        s_log << "enter " + string("say");
        if (boolean("finish"))
            finish();
        if (has("send"))
            send(string("send"));
    }
    void exit() override { s_log << "exit " + string("say"); }
};

/// Ends the runner that plays it, then goes on using itself.
struct EndRunner : GuideAction {
    // Only declared here, as is the exit() below: the bodies need TestRunner, which is defined
    // further down.
    void enter() override;
};

/// Finishes as it is entered, and ends the runner that plays it as it is left.
struct EndRunnerOnExit : GuideAction {
    void enter() override {
        s_log << "enter ender";
        finish();
    }
    void exit() override;
};

/// Counts its frames, and finishes after a given time.
struct Wait : GuideAction {
    // Without this call the action would get no update() and would never finish.
    void enter() override { everyFrame(); }
    // Adds up frame times until "time" is reached: with a time of 0.1 and frames of 0.05, the
    // second frame finishes it.
    void update(qreal dt) override {
        m_waited += dt;
        if (m_waited >= number("time")) {
            s_log << "waited " + string("say");
            finish();
        }
    }
    qreal m_waited = 0;
};

// GuideRunner keeps play() protected; the using declaration opens both forms, by name and by
// graph, to the tests.
class TestRunner : public GuideRunnerOf<TestRunner> {
public:
    using GuideRunner::play;
};

// What follows End() is the point: the runner lives until the frame's end, so stateName() must
// still answer, and finish() and send() must move nothing.
void EndRunner::enter() {
    TestRunner::End();
    s_log << "ended in " + stateName();
    finish();
    send("NEXT");
}

// Runs while the machine is leaving the state, so End() stops a machine that is in the middle of a
// transition.
void EndRunnerOnExit::exit() {
    s_log << "exit ender";
    TestRunner::End();
}

// Splices the states and the start name in as raw JSON, so a caller can also build a faulty graph.
// The variable Count serves the test of the game's values.
QByteArray graphOf(const QByteArray& states, const QByteArray& start = "A") {
    return R"({"name": "test", "start": ")" + start + R"(", "variables": {"Count": 3}, "states": [)" + states + "]}";
}

class GuideRuntime : public EngineTest {
protected:
    // The types are registered before a test reads its graph, because a graph that names an
    // unknown type is refused. The log is shared by the whole file and must be emptied here.
    GuideRuntime() {
        s_log.clear();
        GuideActions::add<Say>("Say");
        GuideActions::add<EndRunner>("EndRunner");
        GuideActions::add<EndRunnerOnExit>("EndRunnerOnExit");
        GuideActions::add<Wait>("Wait");
    }

    /// Plays a graph that must be sound.
    TestRunner& play(const QByteArray& states, const QByteArray& start = "A") {
        QString error;
        auto graph = GuideGraph::read(graphOf(states, start), &error);
        // EXPECT and not ASSERT, which returns without a value and so cannot stand in a function
        // that returns a reference. After a failure here, play() gets a null graph and ends the
        // runner.
        EXPECT_TRUE(graph) << error.toStdString();
        TestRunner::Instance().play(graph);
        return TestRunner::Instance();
    }
};

TEST_F(GuideRuntime, AGraphWithAnyFaultIsRefusedWhole) {
    // Each row pairs a text with a piece of the message it must give. Apart from the fault it is
    // there for, a row is kept small, so that the reason can be matched.
    const struct {
        QByteArray json;
        QString reason;
    } cases[] = {
        {"{\"name\": ", "not JSON"},
        {graphOf(R"({"name": "A", "actions": [{"type": "Nothing"}]})"), "unknown type \"Nothing\""},
        {graphOf(R"({"name": "A", "transitions": {"NEXT": "B"}})"), "\"B\", which is not there"},
        {graphOf(R"({"name": "A", "transitions": {"ONWARD": "A"}})"), "unknown event \"ONWARD\""},
        {graphOf(R"({"name": "A"}, {"name": "A"})"), "comes twice"},
        {graphOf(R"({"name": "A"})", "B"), "start \"B\""},
        {R"({"name": "test", "start": "A", "states": []})", "no states"},
    };
    for (const auto& [json, reason] : cases) {
        QString error;
        EXPECT_EQ(GuideGraph::read(json, &error), nullptr) << json.toStdString();
        EXPECT_THAT(error.toStdString(), testing::HasSubstr(reason.toStdString()));
    }
    // The counterpart of the refused "ONWARD": "1" and "BUTTON_4" are event names that a graph may
    // use, and a state may lead back to itself.
    EXPECT_TRUE(GuideGraph::read(graphOf(R"({"name": "A", "transitions": {"1": "A", "BUTTON_4": "A"}})")));
}

TEST_F(GuideRuntime, ARunnerWithoutItsGraphEndsAtOnceAndCountsAsNotRunning) {
    // The name finds no graph, so play() calls end() and gives false. The runner object is still
    // there until the step below, which is why IsRunning() and Exists() are checked apart.
    EXPECT_FALSE(TestRunner::Instance().play("noSuchGuide"));
    EXPECT_FALSE(TestRunner::IsRunning());
    step();
    EXPECT_FALSE(TestRunner::Exists());
}

TEST_F(GuideRuntime, EventsSentWhileAStateIsEnteredWaitForAllItsActions) {
    TestRunner& runner = play(R"(
        {"name": "A", "actions": [{"type": "Say", "params": {"say": "a1", "send": "NEXT"}},
                                  {"type": "Say", "params": {"say": "a2", "send": "NEXT"}}],
         "transitions": {"NEXT": "B"}},
        {"name": "B", "actions": [{"type": "Say", "params": {"say": "b", "finish": true}}],
         "transitions": {"FINISHED": "C", "NEXT": "A"}},
        {"name": "C", "transitions": {"BACK": "A"}})");
    // Both actions of A send NEXT, and neither moves the machine until both are entered. The first
    // NEXT then leads to B. Had the second outlived A, it would have taken B back to A by B's own
    // NEXT; instead B's FINISHED leads to C.
    EXPECT_EQ(s_log, QStringList({"enter a1", "enter a2", "exit a1", "exit a2", "enter b", "exit b"}))
        << "the second NEXT lapsed with the state that sent it, and B finished by itself";
    EXPECT_EQ(runner.machine().activeStateName(), "C");
    EXPECT_EQ(runner.machine().transitionEvents("B"), QStringList({"FINISHED", "NEXT"}));

    runner.SendEvent("NEXT");
    EXPECT_EQ(runner.machine().activeStateName(), "C") << "C has no NEXT";
    runner.SendEvent("BACK");
    // BACK plays the whole round again within the one call: A, then B, then C.
    EXPECT_EQ(s_log.count("enter b"), 2) << "A sent NEXT again, and B finished again";
    EXPECT_EQ(runner.machine().activeStateName(), "C");
}

TEST_F(GuideRuntime, StartsWhereItIsToldAndJumpsToAnyState) {
    auto graph = GuideGraph::read(graphOf(R"({"name": "A"}, {"name": "B"}, {"name": "C"})"));
    TestRunner& runner = TestRunner::Instance();
    runner.machine().setGraph(graph);
    // The name is checked against the graph's states, so the graph has to be set first. The
    // refused "Z" does not stand in the way of "B", which then wins over the graph's own start
    // "A".
    EXPECT_FALSE(runner.machine().setStartState("Z"));
    EXPECT_TRUE(runner.machine().setStartState("B"));
    // The graph gives Count as 3. With 7 set before start(), the start must leave the 7 alone.
    GuideGlobals::Instance().set("Count", 7);
    runner.machine().start();
    EXPECT_EQ(runner.machine().activeStateName(), "B");
    EXPECT_EQ(GuideGlobals::Instance().integer("Count"), 7) << "the graph's own value does not overwrite the game's";
    // None of the three states has a transition, so the jump needs none.
    EXPECT_TRUE(runner.machine().jumpTo("C"));
    EXPECT_EQ(runner.machine().activeStateName(), "C");
}

TEST_F(GuideRuntime, ARunnerEndedByItsOwnActionGoesAwayAtTheEndOfTheFrame) {
    play(R"({"name": "A", "actions": [{"type": "EndRunner"}, {"type": "Say", "params": {"say": "late"}}],
             "transitions": {"NEXT": "B", "FINISHED": "B"}},
            {"name": "B", "actions": [{"type": "Say", "params": {"say": "b"}}]})");
    // Ended but not yet destroyed: the two answers differ until the frame is over.
    EXPECT_FALSE(TestRunner::IsRunning());
    EXPECT_TRUE(TestRunner::Exists());
    step();
    EXPECT_FALSE(TestRunner::Exists());
    // "late" stands after the action that ended the runner, so it is never entered and must not be
    // left either. A "b" in the log would mean that the late finish() or NEXT still counted.
    EXPECT_EQ(s_log, QStringList({"ended in A"})) << "nothing entered after the end, nor left that was not entered";
}

TEST_F(GuideRuntime, AnActionThatEndsItsGuideAsItIsLeftLeavesEachActionOnceAndEntersNothing) {
    TestRunner& runner = play(R"(
        {"name": "A", "actions": [{"type": "EndRunnerOnExit"}, {"type": "Say", "params": {"say": "a", "finish": true}}],
         "transitions": {"FINISHED": "B"}},
        {"name": "B", "actions": [{"type": "Say", "params": {"say": "b"}}]})");
    // Both actions finish, so FINISHED starts to leave A. The exit of the first ends the runner
    // and stops the machine in the midst of that; "exit a" must still come, and only once, and B
    // must not be entered.
    EXPECT_EQ(s_log, QStringList({"enter ender", "enter a", "exit ender", "exit a"}));
    // The reference is good only up to the next step, at whose end the runner is destroyed.
    EXPECT_FALSE(runner.machine().isActive());
    EXPECT_TRUE(runner.machine().actions().isEmpty());
    step();
    EXPECT_FALSE(TestRunner::Exists());
    EXPECT_EQ(s_log.size(), 4) << "nothing more as the runner goes";
}

TEST_F(GuideRuntime, ARunnerDestroyedAtOnceFirstLeavesItsStateWhileItIsWhole) {
    play(R"({"name": "A", "actions": [{"type": "Say", "params": {"say": "a"}}]})");
    bool wasThere = false;
    // Runs inside Destroy(), by way of stopForGood() in the destructor of GuideRunnerOf. That body
    // runs before the bases are torn down, so the singleton can still be found. Were the machine
    // left to go as a child of the QObject, the runner's own part would be gone already.
    QObject::connect(&TestRunner::Instance().machine(), &GuideMachine::stopped,
                     [&] { wasThere = TestRunner::Exists() && TestRunner::Instance().isEnding(); });
    TestRunner::Destroy();
    EXPECT_EQ(s_log, QStringList({"enter a", "exit a"}));
    EXPECT_TRUE(wasThere);
    EXPECT_FALSE(TestRunner::Exists());
}

TEST_F(GuideRuntime, ActionsThatAskForFramesAreUpdatedUntilTheyFinish) {
    TestRunner& runner = play(R"(
        {"name": "A", "actions": [{"type": "Wait", "params": {"say": "short", "time": 0.1}},
                                  {"type": "Wait", "params": {"say": "long", "time": 0.5}}],
         "transitions": {"FINISHED": "B"}},
        {"name": "B"})");
    // A finishes only when both waits have, so B is reached after the longer 0.5, within the limit
    // of 1.
    EXPECT_TRUE(stepUntil([&] { return runner.machine().activeStateName() == "B"; }, 1));
    // Each wait logs once: if a finished action went on being updated, "waited short" would come
    // again with every frame until the long wait is over.
    EXPECT_EQ(s_log, QStringList({"waited short", "waited long"}));
}

TEST_F(GuideRuntime, AGraphThatGoesRoundWithoutWaitingStopsInsteadOfHanging) {
    // A state without actions finishes at once, so the first graph circles in A alone and the
    // second by way of B. Neither ever waits for a frame, and play() would not return without a
    // limit.
    for (const QByteArray& states : {
             QByteArray(R"({"name": "A", "transitions": {"FINISHED": "A"}})"),
             QByteArray(R"({"name": "A", "actions": [{"type": "Say", "params": {"say": "a", "finish": true}}],
                            "transitions": {"FINISHED": "B"}},
                           {"name": "B", "transitions": {"FINISHED": "A"}})"),
         }) {
        s_log.clear();
        TestRunner& runner = play(states);
        EXPECT_FALSE(runner.machine().isActive()) << states.toStdString();
        // Only the second graph logs anything; for the first the count is 0 and the stopped
        // machine is the proof.
        EXPECT_LE(s_log.count("enter a"), GuideMachine::MostStatesAtOnce);
        step();
    }
    TestRunner& runner = play(R"({"name": "A", "actions": [{"type": "Wait", "params": {"time": 0.1}}],
                                  "transitions": {"FINISHED": "A"}})");
    // Long enough for A, which waits 0.1, to come round several times. Each round waits for
    // frames, so it must not be taken for an endless loop.
    step(1);
    EXPECT_TRUE(runner.machine().isActive()) << "a state that waits for a frame may come round for ever";
}

/// The actions that no graph of the game places yet. The list only shrinks: once a graph places one, it comes off.
const QStringList NotYetPlaced{};

// Without the runtime's own test actions, the registry holds the game's alone.
using GameGraphs = EngineTest;

// Checks both ways: a registered type off the list must be used by some graph, and one on the list
// by none. With the list empty, each registered type needs a graph. It runs on the plain fixture
// because a type such as "Say" would fail here.
TEST_F(GameGraphs, EveryActionIsPlacedByAGraphOrWaitsForOne) {
    QSet<QString> placed;
    for (const char* folder : {":/tutorial/graphs", ":/tutorial/bundle"}) {
        QDirIterator files(folder);
        while (files.hasNext()) {
            QFile file(files.next());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            QString error;
            const auto graph = GuideGraph::read(file.readAll(), &error);
            ASSERT_TRUE(graph) << file.fileName().toStdString() << ": " << error.toStdString();
            for (const GuideState& state : graph->states()) {
                for (const GuideState::Action& action : state.actions)
                    placed.insert(action.type);
            }
        }
    }
    // Without any files the loops above pass in silence, and each type below would then be
    // reported; this stops at the real cause.
    ASSERT_FALSE(placed.isEmpty()) << "the graphs are not built in";
    for (const QString& type : GuideActions::Instance().types()) {
        if (NotYetPlaced.contains(type))
            EXPECT_FALSE(placed.contains(type)) << type.toStdString() << " is placed now: take it off the list";
        else
            EXPECT_TRUE(placed.contains(type)) << type.toStdString() << " is placed by no graph";
    }
}

TEST_F(GuideRuntime, EveryBuiltInGraphIsSound) {
    QDirIterator files(":/tutorial/graphs");
    int count = 0;
    while (files.hasNext()) {
        // The name without folder and last suffix is what builtIn() takes, the same way in which
        // play() finds a graph by name.
        const QString name = QFileInfo(files.next()).completeBaseName();
        EXPECT_TRUE(GuideGraph::builtIn(name)) << name.toStdString();
        ++count;
    }
    // A missing folder gives no files, and the loop would then have checked nothing.
    EXPECT_GT(count, 0) << "the graphs are not built in";
}

// A wait step tells only some runners that it is met; in the graph of any other it would wait for ever.
TEST_F(GameGraphs, AWaitStepStandsOnlyInAGuideThatItMovesOn) {
    const QStringList hearTargets = ActionSupport::targetNextGraphs();
    const QStringList hearLessons = ActionSupport::lessonNextGraphs();
    // Makes sure that both lists are filled and name graphs the way the file names below do.
    ASSERT_TRUE(hearTargets.contains("fullSet") && hearLessons.contains("fullSet"));
    int waits = 0;
    for (const char* folder : {":/tutorial/graphs", ":/tutorial/bundle"}) {
        QDirIterator files(folder);
        while (files.hasNext()) {
            QFile file(files.next());
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const auto graph = GuideGraph::read(file.readAll());
            ASSERT_TRUE(graph) << file.fileName().toStdString();
            const QString name = QFileInfo(file.fileName()).completeBaseName();
            // The first-run tutorial hears both, in every variant.
            const bool isTutorial = QString(folder).endsWith("bundle") || name == "fullSet";
            for (const GuideState& state : graph->states()) {
                for (const GuideState::Action& action : state.actions) {
                    if (action.type != "TutorialTargetWaitingAction")
                        continue;
                    ++waits;
                    // A missing "targetObjName" reads as empty too. Such a wait is for a lesson
                    // and its graph must be in hearLessons; one with a target needs hearTargets,
                    // and being in the other list does not help it.
                    const bool watchesALesson = action.params.value("targetObjName").toString().isEmpty();
                    EXPECT_TRUE(isTutorial || (watchesALesson ? hearLessons : hearTargets).contains(name))
                        << name.toStdString() << ": " << state.name.toStdString();
                }
            }
        }
    }
    // With no wait step found, the test would pass without having compared anything.
    EXPECT_GT(waits, 0);
}

} // namespace
