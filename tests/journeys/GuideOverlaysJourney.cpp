/*
 * Plays a two-step guide over a running lesson and checks that each overlay shows its own hint
 * text, and that a tap on the overlay closes it and sends the graph on to the next state.
 */
#include "support/Journey.h"
#include "support/JourneyLesson.h"
#include "tables/StringTable.h"
#include "tutorial/runners/FeatureGuides.h"
#include "tutorial/runtime/GuideGraph.h"

namespace {

class GuideOverlays : public Journey {};

// A guide over an item tells in its own words what the ring is round: in a lesson, the hint and the delete key.
TEST_F(GuideOverlays, EachKindSaysWhatItPointsAtAndATapOnItMovesTheGuideOn) {
    signInAs(app);
    startLesson(app);
    app.waitFor("bt_Hint");
    QString error;
    GuideMachine& guide = LearningTutorialPlayMaker::Instance().machine();
    guide.setGraph(GuideGraph::read(R"({"name": "test", "start": "Hint", "states": [
        {"name": "Hint", "actions": [{"type": "TutorialGuideAction",
            "params": {"GuideType": "Guide_Study_Hint", "Target": "bt_Hint"}}], "transitions": {"NEXT": "Delete"}},
        {"name": "Delete", "actions": [{"type": "TutorialGuideAction",
            "params": {"GuideType": "Guide_Study_BottomMenu", "Target": "bt_Del"}}], "transitions": {"NEXT": "End"}},
        {"name": "End", "actions": [], "transitions": {}}]})",
                                    &error));
    // Stops here with the reader's message if the graph can't be read, before the machine is
    // started without one.
    ASSERT_TRUE(guide.hasGraph()) << error.toStdString();
    guide.start();
    // The pairs follow the order of the graph: the Hint state brings up Guide_Study_03, and the
    // tap on it leads to Delete, which brings up Guide_Study_02.
    for (const auto& [overlay, key] :
         {std::pair{"Guide_Study_03", "guide_tap_study_03"}, std::pair{"Guide_Study_02", "guide_tap_study_02"}}) {
        app.waitFor(overlay);
        EXPECT_EQ(app.waitForText(QString(overlay) + "/t_GuideHint"), StringTable::GetString(key));
        app.screenshot(QString("GuideOverlay_") + overlay, 1);
        app.tap(overlay);
        app.waitUntilGone(overlay);
    }
    EXPECT_EQ(guide.activeStateName(), "End");
    LearningTutorialPlayMaker::End();
}

} // namespace
