#include "collection/study/Popup_StudyQuestion.h"
#include "protocol/User.h"
#include "social/info/Popup_MyResolution.h"
#include "support/Journey.h"
#include "ui/popup/PopupCreator.h"

// The Korean and Japanese keyboards of phones keep the syllable being typed outside a field's text until they let it
// go. What the learner sees in the field counts all the same: a button that waits for text takes it, and a counter
// counts it, whether the check is in the screen or in the game.
TEST(Composing, ASyllableTheKeyboardStillHoldsCountsAsTyped) {
    JourneyDriver app;
    app.signIn();

    Popup_StudyQuestion::Create("I ate an apple.", "I ate a apple.");
    app.waitFor("Popup_StudyQuestion");
    EXPECT_FALSE(app.canTap("bt_Submit")) << "nothing typed yet";
    app.compose("i_Input", "왜");
    EXPECT_TRUE(app.canTap("bt_Submit")) << qPrintable(app.hindrance("bt_Submit"));
    app.screenshot("StudyQuestionComposing");
    app.compose("i_Input", "");
    EXPECT_FALSE(app.canTap("bt_Submit")) << "the keyboard dropped its syllable";
    app.closeByTap("Popup_StudyQuestion", "bt_Cancel");

    PopupCreator::CreatePopup<Popup_MyResolution>();
    app.waitFor("Popup_MyResolution");
    app.type("input_MyResolution", "하루 열 장");
    app.compose("input_MyResolution", "씩");
    EXPECT_EQ(app.waitForText("tmp_Input_Count"), "7/100");
    ASSERT_TRUE(app.canTap("bt_Submit")) << qPrintable(app.hindrance("bt_Submit"));
    app.screenshot("ResolutionComposing");
    // What the keyboard sends when a press lets the syllable go, which changes nothing that the learner sees.
    app.compose("input_MyResolution", "", "씩");
    EXPECT_EQ(app.waitForText("tmp_Input_Count"), "7/100");
    app.tap("bt_Submit");
    app.waitUntilGone("Popup_MyResolution");
    app.waitUntil([&] { return app.server.count("ChangeMentionNtf") == 1; }, "the resolution sent");
    EXPECT_EQ(*app.server.last<ThPacket::User::ChangeMentionNtf>().mention, "하루 열 장씩");
}
