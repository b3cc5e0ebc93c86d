/*
 * Stages small pieces of QML and drives them with taps, drags, keys and steps of the game clock,
 * to pin down how the shared widgets behave. A typical test calls show, acts through app and then
 * compares either the text that the widgets wrote to the page's log or the properties of items
 * found by objectName. The log only grows by what handlers add, so one comparison covers which
 * events came, in what order, and that no others did. The last tests go past the widgets to
 * scrolling helpers, fades, effects and the cache of shared pictures.
 */
#include "content/DownloadRawTexture.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "support/Journey.h"
#include "support/JourneyWidgets.h"
#include "support/SoundLog.h"
#include "ui/UICreator.h"
#include "ui/popup/PopupBaseManager.h"
#include "ui/widgets/layout/UGUIExtensions.h"
#include "ui/widgets/motion/Fade.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace {

class Widgets : public Journey {
protected:
    Widgets() { app.launchBare(); }

    /// Puts widgets on the stage. They report by `log += ...`.
    void show(const QByteArray& widgets) { page = stageWidgets(app, widgets); }

    QString log() const { return page->property("log").toString(); }

    // Null until show has run, so log() and anything parented to the page need a call to show
    // first.
    QQuickItem* page = nullptr;
};

// The body expects nothing itself: it puts the widgets on the stage together, several in a state
// other than their default, and takes a picture of them.
TEST_F(Widgets, TheKitDrawsWithoutAWarning) {
    show(R"(ScrollColumn { anchors.fill: parent; spacing: 16
        Tabs { titles: ["General", "Account", "Help"]; currentIndex: 1 }
        RowLayout { Chip { text: "All"; selected: true } UI_ArtSwitch { text: "Level" } Badge { text: "NEW" }
                    Purse { amount: 1234 } }
        ListRow { text: "Reminder"; detail: "Every day"; glyph: "alarm"; showsArrow: false; SwitchToggle { on: true } }
        RowLayout { CheckToggle { text: "I agree"; on: true } ValueSlider { value: 0.4 } }
        Row { Art_HourController { hour: 9 } Art_MinController { min: 59 } Art_AMPMController {}
              UI_ArtHUDButton { glyph: "home"; on: true } UI_ArtFloatingAB { y: 240; open: true; Badge { text: "1" } } }
        RowLayout { MovableButton { PrimaryButton { text: "Go"; ShinyEffect {} } }
                    GlobalAction { SecondaryButton { text: "Later" } } ToggleTextChangeColor { text: "On"; isOn: true } }
        LeftAlignedLabel { Layout.fillWidth: true; markup: "Two lines,\nleft <u>aligned</u>" }
        KeyboardController { Layout.leftMargin: -36 }
        UI_ArtFoldingOptions { ImageAnimation {} UI_ArtStretchWidth {} InteractableChildColor {} MouseEventTrigger {}
                               UIButtonClickEvent {} BindRenderQueueTarget {} ToggledObjects { target: null } } })");
    app.screenshot("Kit");
}

TEST_F(Widgets, MarkedUpTextWrapsOnlyWhenItIsGivenAWidth) {
    show(R"(Label { objectName: "plain"; text: "a cup of tea" }
            RichLabel { objectName: "free"; markup: "a <u>cup</u> of tea" }
            RichLabel { objectName: "short"; markup: "a [CF3549]cup[-] of tea" }
            RichLabel { objectName: "narrow"; width: 120; markup: "a <u>cup</u> of tea" })");
    const QQuickItem* plain = app.find("plain");
    // The tags must take up no room, so the marked-up text is as wide as the plain label to within
    // 2 pixels. At a width of 120 the same words must run to more than one line, hence over 1.5
    // times the height.
    EXPECT_NEAR(app.find("free")->width(), plain->width(), 2);
    EXPECT_EQ(app.waitForText("short"), "a cup of tea");
    EXPECT_GT(app.find("narrow")->height(), 1.5 * plain->height());
}

TEST_F(Widgets, TheKeyboardReportsItsKeysAndFunctions) {
    show(R"(KeyboardController { onKeyClicked: key => page.log += key
                                 onDeleteClicked: page.log += "<"; onEnterClicked: page.log += "!" })");
    app.tapText("h");
    app.tap("bt_Delete");
    app.tapText("m");
    app.tap("bt_Enter");
    EXPECT_EQ(log(), "h<m!");
}

TEST_F(Widgets, AWheelReportsTheCellThatItComesToRestOn) {
    show(
        R"(Art_HourController { objectName: "wheel"; y: 600; hour: 12; onPicked: value => { hour = value; page.log += value + " " } })");
    // Dragging up from 12 passes 1 and rests on 2. Only the 2 is logged, so cells passed on the
    // way are not reported; the tap on the neighbouring "03" then adds the 3.
    app.drag("wheel", {0, -260}, 3);
    app.step(1);
    app.tapText("03");
    EXPECT_EQ(log(), "2 3 ");
    EXPECT_EQ(Device::Instance().record().haptics, 0) << "no learner has switched haptics on";
}

/// A button clicks as the finger leaves it, not when the list under it scrolls away with the finger, nor after a press
/// held for its hold, nor while it is disabled.
TEST_F(Widgets, AButtonClicksOnlyOnATapThatNothingElseTook) {
    show(R"(ScrollList { width: 1080; height: 1200; model: 30
                         delegate: PrimaryButton { required property int index; objectName: "bt_" + index; text: index
                                                   onClicked: page.log += "click" + index + " "
                                                   onCanceled: page.log += "cancel" + index + " " } }
            TapArea { objectName: "hold"; y: 1300; width: 300; onClicked: page.log += "click "
                      onPressAndHold: page.log += "held " }
            TapArea { objectName: "off"; x: 400; y: 1300; width: 300; enabled: false; onClicked: page.log += "off " })");
    // The tap gives "click2 ". The drag scrolls the list and gives "cancel3 " in place of a click,
    // the long press gives "held " with no click after it, and the plain tap gives "click ". The
    // disabled area adds nothing.
    app.tap("bt_2");
    app.drag("bt_3", {0, -500});
    app.longPress("hold", 1.5);
    app.tap("hold");
    app.tapAtCentreOf(app.find("off"));
    EXPECT_EQ(log(), "click2 cancel3 held click ");
}

/// A slider stops on the step nearest the finger; a field shows its placeholder until something is typed, and keeps its
/// size whatever it holds.
TEST_F(Widgets, ASliderStopsOnItsStepsAndAFieldShowsItsPlaceholderUntilTyped) {
    show(R"(Column { y: 200; width: 1000
                     ValueSlider { objectName: "stars"; width: 1000; from: 1; to: 5; stepSize: 1
                                   snapMode: SlideControl.SnapAlways; onMoved: page.log = value }
                     InputField { objectName: "name"; placeholderText: "Your name" } })");
    // The range from 1 to 5 spans 4, so 0.8 of the way is 4.2 and settles on 4, and 0.1 is 1.4 and
    // settles on 1. The handler assigns the log instead of adding to it, so only the latest value
    // is seen.
    app.slide("stars", 0.8);
    EXPECT_EQ(log(), "4");
    app.slide("stars", 0.1);
    EXPECT_EQ(log(), "1");
    app.waitUntilTextShows("Your name");
    // Measured while the field is empty, to be compared after a text wider than the field has gone
    // in.
    const QSizeF size = app.find("name")->size();
    app.type("name", "A name much longer than the field is wide, which it scrolls through");
    EXPECT_TRUE(app.waitForText("name").startsWith("A name"));
    EXPECT_EQ(app.find("name")->size(), size);
}

TEST_F(Widgets, AFormMovesToTheFirstEmptyInputAndThenPressesItsButton) {
    show(R"(Column { InputField { id: a; objectName: "a" } InputField { id: b; objectName: "b" }
                     PrimaryButton { id: go; onClicked: page.log += "go" } }
            InputSelectController { selectables: [a, b, go] })");
    // Raises the field's accepted signal directly, without a key press. After "a" the field b is
    // still empty and gets the focus; after "b" no input is empty, so the button at the end of the
    // list is pressed.
    const auto finish = [this](const QString& name) { QMetaObject::invokeMethod(app.find(name), "accepted"); };
    app.type("a", "한");
    EXPECT_EQ(app.waitForText("a"), "한");
    finish("a");
    EXPECT_TRUE(app.find("b")->hasActiveFocus());
    app.type("b", "x");
    finish("b");
    EXPECT_EQ(log(), "go");
}

/// A joined emoji cut by the limit after its joiner would leave the joiner joining nothing, which the server takes for
/// no character.
TEST_F(Widgets, AnInputsLengthLimitLeavesNoHalfOfAnEmoji) {
    // The limit counts UTF-16 units, not visible characters: smile, man, woman and fire take two
    // each, while the joiner, heart and selector take one.
    show(R"(InputField { objectName: "line"; maximumLength: 5 })");
    const QString smile = QString::fromUtf8("\xF0\x9F\x98\x80");
    const QString man = QString::fromUtf8("\xF0\x9F\x91\xA8");
    const QString joiner = QString(QChar(0x200D));
    const QString woman = QString::fromUtf8("\xF0\x9F\x91\xA9");
    const QString heart = QString(QChar(0x2764));
    const QString fire = QString::fromUtf8("\xF0\x9F\x94\xA5");
    const QString selector = QString(QChar(0xFE0F));
    const QString ellipsis = QString(QChar(0x2026));
    QQuickItem* line = app.find("line");
    // Stands for the end of the text and is replaced below by the length of the text just set.
    constexpr int AtEnd = -1;
    for (const auto& [before, at, typed, kept] :
         {std::tuple{QString("abcd"), AtEnd, smile, QString("abcd")},
          {"abc", AtEnd, smile, "abc" + smile},
          {"", AtEnd, "ab" + smile + smile, "ab" + smile},
          {"ab", AtEnd, man + joiner + man, "ab" + man},
          {"ab", 1, man + joiner + man, 'a' + man + 'b'},
          {"", AtEnd, man + joiner + man, man + joiner + man},
          {"a", AtEnd, man + joiner + heart, 'a' + man + joiner + heart},
          {"", AtEnd, heart + selector + joiner + fire, heart + selector + joiner + fire},
          // A joiner is kept only between an emoji and an emoji, as the
          // server keeps it.
          {"a" + ellipsis, 1, man + joiner + woman, 'a' + man + ellipsis},
          {"", AtEnd, 'a' + joiner + heart + "bc", 'a' + heart + "bc"},
          // Cut inside the emoji after a joiner: both the broken half and the joiner before it go.
          {"a", AtEnd, man + joiner + man, 'a' + man},
          {"b", 0, man + joiner + woman, man + 'b'},
          {"", AtEnd, 'a' + man + joiner + woman, 'a' + man}}) {
        SCOPED_TRACE(typed.toStdString());
        line->setProperty("text", before);
        const int position = at == AtEnd ? line->property("length").toInt() : at;
        // Only the typed part goes through insert, as the trimming under test depends on where the
        // text goes in and on what already stands there.
        QMetaObject::invokeMethod(line, "insert", Q_ARG(int, position), Q_ARG(QString, typed));
        EXPECT_EQ(line->property("text").toString(), kept);
    }
}

TEST_F(Widgets, AnInputIsLiftedClearOfTheKeyboardAndComesBack) {
    show(R"(Item { id: body; anchors.fill: parent; transform: InputFieldAlwaysShow { anchorObj: body }
                   InputField { objectName: "low"; y: 1700 } })");
    // Measured in the window's coordinates, because the lift is a transform on the body and leaves
    // the field's own y as it was.
    const auto centre = [this] { return UGUIExtensions::TransformBoundsTo(app.find("low"), nullptr).center().y(); };
    const qreal atRest = centre();
    app.tap("low");
    Device::Instance().setKeyboardHeight(300);
    app.step(0.8);
    // The field's centre comes to rest 1.4 keyboard heights above the bottom of the window: 420
    // pixels for a keyboard of 300, which is 120 above the keyboard's edge.
    EXPECT_NEAR(centre(), app.window().height() - 1.4 * 300, 1);
    Device::Instance().setKeyboardHeight(0);
    app.step(0.4);
    // Compared exactly: once the keyboard has gone, no remainder of the lift may be left.
    EXPECT_EQ(centre(), atRest);
}

/// A box of several lines grows down as it is typed in: the line being typed stays above the keyboard.
TEST_F(Widgets, TheLineTypedInAGrowingBoxStaysClearOfTheKeyboard) {
    show(R"(Item { id: body; anchors.fill: parent; transform: InputFieldAlwaysShow { anchorObj: body }
                   InputArea { objectName: "box"; y: 1300; maximumLineCount: 12 } })");
    app.tap("box");
    constexpr qreal Keyboard = 300;
    Device::Instance().setKeyboardHeight(Keyboard);
    app.step(0.8);
    QQuickItem* box = app.find("box");
    const qreal keyboardTop = app.window().height() - Keyboard;
    // Eleven returns after the first line make twelve, the most that the box allows. The keys go
    // to the window, so the box needs the focus that the tap gave it.
    for (int line = 1; line <= 11; ++line) {
        QTest::sendKeyEvent(QTest::Click, &app.window(), Qt::Key_Return, QString("\n"), {});
        // Lets the lift catch up with the new line before the cursor is measured.
        app.step(0.5);
        const QRectF cursor = box->property("cursorRectangle").toRectF();
        EXPECT_LE(box->mapToScene(cursor.bottomLeft()).y(), keyboardTop) << "line " << line;
    }
    Device::Instance().setKeyboardHeight(0);
}

/// A box that outgrows the column that scrolls around it keeps the line being typed in sight; a column beside it,
/// which the box is not in, stays where it was.
TEST_F(Widgets, TheLineTypedInABoxThatOutgrowsItsColumnStaysInSight) {
    show(R"(Row {
                ScrollColumn { objectName: "column"; width: 800; height: 400
                               Label { text: "Above" } InputArea { objectName: "box"; maximumLineCount: 20 } }
                ScrollColumn { objectName: "beside"; width: 200; height: 400
                               Item { implicitHeight: 2000 } } })");
    // The tap gives the box the focus, without which the key events below would not reach it.
    app.tap("box");
    QQuickItem* box = app.find("box");
    const QRectF column = UGUIExtensions::TransformBoundsTo(app.find("column"), nullptr);
    for (int line = 1; line <= 15; ++line) {
        QTest::sendKeyEvent(QTest::Click, &app.window(), Qt::Key_Return, QString("\n"), {});
        app.step(0.2);
        const QRectF cursor = box->property("cursorRectangle").toRectF();
        EXPECT_LE(box->mapToScene(cursor.bottomLeft()).y(), column.bottom() + 1) << "line " << line;
    }
    // Its content is 2000 high in a view of 400, so it could have scrolled; staying at 0 shows
    // that it was left alone.
    EXPECT_EQ(app.find("beside")->property("contentY").toReal(), 0);
}

TEST_F(Widgets, TapsFindTheirWordAndOnlyLongSidewaysDragsAreSwipes) {
    show(R"(TextClickForTMP { objectName: "words"; width: 1000; markup: "a  <u>cup</u> of tea"
                              onWordClicked: (word, character) => page.log += word + ":" + character + " " }
            Item { objectName: "pad"; y: 400; width: 1080; height: 800
                   SwipControl { onDragEnd: isRight => page.log += isRight ? "right " : "left " } })");
    // Characters are counted in the visible text, "a  cup of tea". Number 4 is the u of "cup",
    // whose word is 2 and not 1, because the double space leaves an empty word between. Number 6
    // is a space and reports nothing; number 11 is in "tea", word 4. The tap at 900 falls beside
    // the text.
    for (const int character : {4, 6, 11}) {
        QRectF box;
        QMetaObject::invokeMethod(app.find("words"), "characterRect", Q_RETURN_ARG(QRectF, box), Q_ARG(int, character));
        app.tapAt(box.center());
    }
    app.tapAt({900, 30});
    // Of the four drags only the first and last count: 200 sideways is too short, and 300 sideways
    // with 380 down is more down than across.
    for (const QPointF way : {QPointF(300, 0), QPointF(-200, 0), QPointF(-300, 380), QPointF(-300, 40)})
        app.drag("pad", way);
    EXPECT_EQ(log(), "2:4 4:11 right left ");
}

TEST_F(Widgets, OnlyALongPressCopies) {
    show(R"(Item { objectName: "code"; width: 400; height: 200; StringCopy { text: "<b>AB</b>12" } })");
    // The two presses stand on either side of the three seconds that a copy takes. The copied text
    // is the one without its tags.
    app.longPress("code", 2.9);
    EXPECT_EQ(Device::Instance().clipboardText(), "");
    app.longPress("code", 3.1);
    EXPECT_EQ(Device::Instance().clipboardText(), "AB12");
    app.waitUntilTextShows("Copied.");
}

TEST_F(Widgets, ScoreBarsFillToTheirNumbersWithTheCountingSound) {
    // Must exist before show, since the tween starts playing as soon as its markup is completed.
    const SoundLog sounds;
    show(
        R"(Column { ScoreBar { id: a; objectName: "a"; width: 900; startDelay: 1 } ScoreBar { id: b; objectName: "b" } }
            SliderTween { controls: [a, b]; multiple: 100; Component.onCompleted: play([0.8]) })");
    // The first bar waits for a second, so it is still blank at 0.9. At 1.9 it shows 0.8 times
    // 100, which is 80. The list holds one value for two bars, so the second stays blank, and the
    // counting sound is heard once.
    app.step(0.9);
    EXPECT_EQ(app.waitForText("a"), "");
    app.step(1);
    EXPECT_EQ(app.waitForText("a"), "80");
    EXPECT_EQ(app.waitForText("b"), "");
    EXPECT_THAT(sounds.names, testing::ElementsAre("Counting_3"));
}

TEST_F(Widgets, ScrollingToAChildGoesNoFurtherThanItMust) {
    show(R"(Flickable { objectName: "view"; width: 100; height: 500; contentHeight: 2000
                        Item { objectName: "middle"; y: 1000; height: 100 } Item { objectName: "last"; y: 1900; height: 100 } })");
    QQuickItem* view = app.find("view");
    // The middle item ends at 1100; with the margin of 20 and a view of 500, the least scroll that
    // shows it is 1120 - 500 = 620.
    UGUIExtensions::JumpToTarget(view, app.find("middle"), 20);
    EXPECT_EQ(view->property("contentY"), 620);
    // The item's centre at 1050 less half the view gives 800, and the offset of 50 takes it to
    // 750. For the last item the same sum is 1700, which is held at 1500, the end of the content.
    UGUIExtensions::ScrollToCenter(view, app.find("middle"), 50);
    EXPECT_EQ(view->property("contentY"), 750);
    UGUIExtensions::ScrollToCenter(view, app.find("last"));
    EXPECT_EQ(view->property("contentY"), 1500);
}

TEST_F(Widgets, AFadeCallsBackAtItsEndAndAnEffectRemovesItself) {
    show("");
    // A QPointer turns null when its object is deleted, so the effect's removal of itself can be
    // checked without touching a dead object.
    const QPointer effect = UICreator::Create(UICreator::ParticleType::PumpingStarParticle, page);
    bool isDark = false;
    Fade::Instance().FadeOut(0.5, 0.5, {page, [&] { isDark = true; }});
    // At 0.45 seconds the dark cover is not shown yet. By 1.05 both half seconds are over: it is
    // fully opaque, the callback has run and the effect has gone.
    app.step(0.45);
    EXPECT_TRUE(effect);
    EXPECT_FALSE(app.isShown("sp_Background"));
    app.step(0.6);
    EXPECT_TRUE(isDark);
    EXPECT_EQ(app.find("sp_Background")->opacity(), 1);
    EXPECT_FALSE(effect);
}

// A picture painted after its screen has gone is kept for the next that asks; with no popup closing, the next scene
// lets it go, and keeps those that are still shown.
TEST_F(Widgets, ANewSceneLetsGoOfThePicturesThatNothingShowsAndKeepsTheRest) {
    SharedTextureController::DestroyAll();
    // The name before the colon in "plain:shown" and "plain:late" picks this painter.
    DownloadRawTexture::AddPainter("plain", [](const QString&, QSize) {
        QImage picture(4, 4, QImage::Format_ARGB32_Premultiplied);
        picture.fill(Qt::red);
        return PaintedPicture{picture, true};
    });
    DownloadRawTexture late, shown;
    late.IsSharedTexture = shown.IsSharedTexture = true;
    shown.StartDownloadByResources("plain:shown");
    late.StartAsyncDownloadByResources("plain:late");
    // Dropped before the step in which the picture arrives, so it is painted with nobody left to
    // show it.
    late.DestroyAssetDownload();
    app.step();
    // The picture has to be in the cache at this point, or finding it gone after the scene change
    // would prove nothing.
    ASSERT_FALSE(SharedTextureController::GetTexture("plain:late").isNull());

    Engine::scenes().add<Scene>("Empty");
    Engine::scenes().setLayer(nullptr); // a scene with no view
    Engine::scenes().LoadScene("Empty");
    app.waitUntil([] { return Engine::scenes().activeSceneName() == "Empty"; }, "the other scene");
    app.step();
    EXPECT_TRUE(SharedTextureController::GetTexture("plain:late").isNull()) << "shown nowhere";
    // Equal cache keys mean that it is the very picture still on show, not one painted again.
    EXPECT_EQ(SharedTextureController::GetTexture("plain:shown").cacheKey(), shown.texture().cacheKey());
}

} // namespace
