/*
 * Tests the test driver itself: small pieces of QML are put on an otherwise bare screen, and the
 * driver must object to the faulty ones and accept the rest. Both tables go through faultIn, which
 * turns whatever the driver throws or reports into one string. The first test looks for a telling
 * phrase in that string and the second wants it empty. The last test checks instead that a tap
 * which is cut short gets repeated.
 */
#include "support/Journey.h"
#include "support/JourneyWidgets.h"
#include "ui/dialogs/Popup_UGUI_MessageBox.h"

#include <gtest/gtest-spi.h>

#include <QGuiApplication>
#include <QQuickItem>
#include <QTimer>

namespace {

using testing::HasSubstr;
using testing::IsEmpty;

/// The driver's checks of the screen, which every journey makes, each shown a fault of its kind and a look-alike
/// that is none.
class ScreenChecks : public Journey {
protected:
    ScreenChecks() { app.launchBare(); }

    /// What the driver says of a look at a screen with these widgets on it, and of the warnings that they gave;
    /// empty if it lets the screen pass.
    std::string faultIn(const QByteArray& widgets, const std::function<void()>& look = {}) {
        // Declared outside the block because it is read after the reporter, which fills it, has
        // gone.
        testing::TestPartResultArray warnings;
        std::string fault;
        {
            // While this object lives, failures reported on this thread are collected instead of
            // failing the running test, which is what lets a journey provoke them on purpose.
            const testing::ScopedFakeTestPartResultReporter reporter(
                testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &warnings);
            // Destroyed before the reporter, as the later of the two, so that warnings given while
            // the widgets go are still caught. The next call then starts without them.
            const std::unique_ptr<QQuickItem> page(stageWidgets(app, widgets));
            // The driver stops a journey by throwing. The message becomes the first part of the
            // result, ahead of the collected warnings.
            try {
                if (look)
                    look();
                else
                    app.waitUntil([] { return true; }, "a look at the screen");
            } catch (const std::runtime_error& error) {
                fault = error.what();
            }
        }
        for (int warning = 0; warning < warnings.size(); ++warning)
            fault += std::string(" ") + warnings.GetTestPartResult(warning).message();
        return fault;
    }
};

TEST_F(ScreenChecks, EachKindOfFaultOnScreenFailsTheJourney) {
    const struct {
        const char* what;
        QByteArray widgets;
        const char* says;
    } faults[] = {
        {"a key of words and underscores", R"(Label { text: "friends_empty" })", "string key is on screen"},
        {"a key of one word", R"(Label { text: "bookmark" })", "string key is on screen"},
        {"a key that is a number, as a title", R"(Label { objectName: "t_Title"; text: "1087" })",
         "string key is on screen"},
        {"a key that the table lacks", R"qml(Label { text: "STR(nothing_of_the_kind)" })qml", "raw string key"},
        {"a placeholder left unfilled", R"(Label { text: "Only {0} left" })", "placeholder that was never filled"},
        {"a picture that is not there", R"(Image { source: "qrc:/nowhere/nothing.png" })", "picture is missing"},
        {"a picture that is not there, which warns too", R"(Image { source: "qrc:/nowhere/nothing.png" })",
         "Warning: qrc:/Widgets.qml"},
        {"a line of text in a box too narrow for it",
         R"(Label { width: 200; wrapMode: Text.NoWrap; text: "Sentences for the office" })", "wider than its box"},
        {"a word too long for the line that it wraps in",
         R"(Label { width: 200; wrapMode: Text.WordWrap; text: "Congratulations" })", "wider than its box"},
    };
    // Expectations instead of assertions, so that one missed fault does not hide the cases after
    // it.
    for (const auto& fault : faults)
        EXPECT_THAT(faultIn(fault.widgets), HasSubstr(fault.says)) << fault.what;

    EXPECT_THAT(faultIn(R"(ListView { objectName: "sc_Empty"; width: 100; height: 100; model: 0 })",
                        [&] { app.expectRows("sc_Empty", "rows of its own", 1); }),
                HasSubstr("rows in sc_Empty, since the server holds rows of its own; it is empty"));
    // A bare Item with a popup's name does nothing on the back key, so it stays and the driver has
    // to say so.
    EXPECT_THAT(
        faultIn(R"(Item { objectName: "Popup_Stuck"; anchors.fill: parent })", [&] { app.closeByBack("Popup_Stuck"); }),
        HasSubstr("Popup_Stuck to close by the back key; it cannot be closed"));
}

TEST_F(ScreenChecks, WhatOnlyLooksLikeAFaultPasses) {
    // Several entries mirror a fault above with one thing changed: "1087" fails as t_Title but
    // passes as t_Count, "friends_empty" fails in a Label but passes in a TextInput, and the 200
    // wide sentence fails unwrapped but passes when it may wrap.
    const struct {
        const char* what;
        QByteArray widgets;
    } lookAlikes[] = {
        {"a count that equals a key", R"(Label { objectName: "t_Count"; text: "1087" })"},
        {"a price on a button that equals a key", R"(PrimaryButton { text: "25" })"},
        {"a word that a course teaches and the table holds", R"(Label { text: "review" })"},
        {"a key that the learner typed", R"(TextInput { text: "friends_empty" })"},
        {"braces that hold no number", R"(Label { text: "{name} and {}" })"},
        {"a picture that is there", R"(Image { source: "qrc:/qt/qml/Lumora/App/art/clouds.svg" })"},
        {"a long text that wraps in its box", R"(Label { width: 200; text: "Sentences for the office" })"},
        {"a long text that ends in dots", R"(FitLabel { width: 200; text: "Sentences for the office and trips" })"},
        {"a text that shrinks to fit", R"(FitLabel { width: 300; text: "Sentences for the office" })"},
        {"a large outlined word, whose outline reaches past its letters",
         R"(Label { size: 130; style: Text.Outline; text: "Ready" })"},
        {"a text narrower than its box, to its right", R"(Label { width: 900; horizontalAlignment: Text.AlignRight
                                                                  text: "Sentences" })"},
    };
    // An empty string rules out warnings too, not just a thrown fault.
    for (const auto& lookAlike : lookAlikes)
        EXPECT_THAT(faultIn(lookAlike.widgets), IsEmpty()) << lookAlike.what;

    EXPECT_THAT(faultIn(R"(ListView { objectName: "sc_Full"; width: 100; height: 100; model: 3
                                      delegate: Item { width: 10; height: 10 } })",
                        [&] { app.expectRows("sc_Full", "three rows"); }),
                IsEmpty());
    // A real popup of the game, made before the look; the page under it is an empty Item, so
    // closing by the back key is all that is judged.
    Popup_UGUI_MessageBox::Create()->Init("A word", {}, Popup_UGUI_MessageBox::Type::Confirm);
    EXPECT_THAT(faultIn("Item {}", [&] { app.closeByBack("Popup_UGUI_MessageBox"); }), IsEmpty());
}

/// A tap on a display that the game shares with other programs, one of which takes the focus while the finger is
/// down: the window lets go of the touch, and the tap is made again, once.
TEST_F(ScreenChecks, ATapThatLosingTheFocusLetGoIsMadeAgain) {
    // Each click adds to the log, so a tap that went through twice would read "clicked clicked ".
    const std::unique_ptr<QQuickItem> page(
        stageWidgets(app, R"(PrimaryButton { objectName: "bt_Go"; text: "Go"; onClicked: page.log += "clicked " })"));
    // What the game hears when another program takes the focus, once the finger is down.
    bool isTaken = false;
    QTimer otherProgram;
    // The button is looked up once, when the callback is set. std::exchange lets the signal go out
    // at the first press only; otherwise the repeated tap would lose its touch as well.
    otherProgram.callOnTimeout([&, button = app.find("bt_Go")] {
        if (button->property("pressed").toBool() && !std::exchange(isTaken, true))
            emit qGuiApp->applicationStateChanged(Qt::ApplicationInactive);
    });
    // With an interval of 0 the callback runs whenever the event loop is idle, and can so catch
    // the moment between press and release.
    otherProgram.start(0);
    app.tap("bt_Go");
    // Without this check the journey would also pass if the focus had never been taken and the
    // first tap had simply worked.
    EXPECT_TRUE(isTaken);
    EXPECT_EQ(page->property("log").toString(), "clicked ");
}

} // namespace
