/*
 * Drives the message box, the spinner and the toast through a barely launched app, by back key,
 * touch and game clock. Each test stacks popups and then checks which of them an input reaches:
 * the top one, the one beneath, or none. The tests read the shown text or the count of quit
 * requests to tell.
 */
#include "engine/Device.h"
#include "support/Journey.h"
#include "ui/dialogs/Popup_ToastMessage.h"
#include "ui/dialogs/Popup_UGUI_MessageBox.h"
#include "ui/dialogs/Popup_UGUI_Spinner.h"
#include "ui/popup/PopupBaseManager.h"

namespace {

using Box = Popup_UGUI_MessageBox;

class Dialogs : public Journey {
protected:
    Dialogs() { app.launchBare(); }

    static Box* openBox(const QString& message, Box::Type type = Box::Type::Confirm) {
        Box* box = Box::Create();
        box->Init("Notice", message, "A <color=#CF3549FF>second</color> line says more.", type, true);
        return box;
    }
};

TEST_F(Dialogs, EscapeClosesTheTopPopupAndThenAsksWhetherToQuit) {
    openBox("Lower");
    openBox("Upper");
    app.screenshot("MessageBox");
    app.back();
    EXPECT_EQ(app.waitForText("tmp_Message"), "Lower");
    app.back();
    EXPECT_FALSE(app.isShown("Popup_UGUI_MessageBox"));

    app.back();
    EXPECT_EQ(app.waitForText("tmp_Message"), "Do you want to quit?");
    app.screenshot("QuitBox");
    // Back on the quit question only dismisses it, so the count stays 0 until "Yes" is tapped
    // below.
    app.back();
    EXPECT_FALSE(app.isShown("Popup_UGUI_MessageBox"));
    EXPECT_EQ(Device::Instance().record().quitRequests, 0);

    app.back();
    app.tapText("Yes");
    EXPECT_EQ(Device::Instance().record().quitRequests, 1);
}

TEST_F(Dialogs, ATapBesideABoxClosesItButNotWhileInputIsBlocked) {
    Box* box = openBox("Pay for a hint?", Box::Type::GoldKey);
    box->setGoldKeyText("3");
    box->setNoText("Not now");
    EXPECT_EQ(app.waitForText("bt_No"), "Not now");
    app.screenshot("GoldKeyBox");
    // This tap and the blocked one must both leave the box open, as the single check after the
    // block covers the two.
    app.tapAt({540, 960});
    {
        const InputBlock block;
        app.tapAt({540, 100});
    }
    EXPECT_TRUE(app.isShown("Popup_UGUI_MessageBox"));
    app.tapAt({540, 100});
    EXPECT_FALSE(app.isShown("Popup_UGUI_MessageBox"));
}

TEST_F(Dialogs, TheSpinnerShowsAfterItsDelayAndBlocksTheBackKey) {
    openBox("Waiting");
    Popup_UGUI_Spinner::Create(false, 0.5);
    app.step(0.4);
    EXPECT_FALSE(app.isShown("Loading"));
    // Pressed at 0.4 of the 0.5 seconds: the spinner is still hidden, yet the box beneath must
    // survive the key.
    app.backAtOnce();
    app.step(0.1);
    EXPECT_TRUE(app.isShown("Loading"));
    EXPECT_TRUE(app.showsText("Waiting"));
    app.screenshot("Spinner");

    Popup_UGUI_Spinner::Delete();
    app.step();
    app.back();
    EXPECT_FALSE(app.showsText("Waiting"));
}

TEST_F(Dialogs, AToastStaysOnTopForItsTimeAndLetsTouchesThrough) {
    Popup_ToastMessage::show("First");
    app.step(1);
    Popup_ToastMessage::show("Saved to your cards");
    // Timed from the second toast, shown 1 second after the first: were the first one's time still
    // running, the wait would end near 0.85 instead of 1.85.
    const double start = GameClock::now();
    openBox("Below");
    app.screenshot("Toast");
    EXPECT_EQ(app.waitForText("tmp_Message"), "Saved to your cards");
    app.tap("bt_Ok");
    EXPECT_FALSE(app.showsText("Below"));

    app.waitUntilGone("Popup_ToastMessage");
    EXPECT_NEAR(GameClock::now() - start, 1.85, 0.04);
}

} // namespace
