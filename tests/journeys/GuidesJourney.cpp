#include "support/Journey.h"
#include "support/JourneyLesson.h"

namespace {

using Guides = Journey;

TEST_F(Guides, AStepGuideWaitsBeforeItTakesATapAndTheBackKeyEndsIt) {
    signInAs(app);
    startLesson(app);
    app.tap("bt_Guide");
    app.waitFor("sp_Background");
    app.screenshot("Guide_LessonStep", 0.2);
    const QString first = app.textOf(app.find("t_Text"));

    app.step(0.8);
    app.tap("sp_Background");
    app.step(0.2);
    EXPECT_EQ(app.textOf(app.find("t_Text")), first) << "a tap at 1 s is ignored";

    app.step(1.3);
    app.tap("sp_Background");
    app.waitUntil([&] { return app.isShown("t_Text") && app.textOf(app.find("t_Text")) != first; }, "the second step");
    app.screenshot("Guide_LessonStepSecond", 0.2);

    app.back();
    app.waitUntilGone("sp_Background");
    EXPECT_TRUE(app.isShown("bt_Guide"));
}

} // namespace
