/*
 * Drives the avatar maker by touch and checks that the avatar it showed is the one that the
 * learner ends up with. The journeys of a new learner start with the maker already open at home,
 * read its pieces while it still exists, confirm, and compare them with the figure in the building
 * and with the requests and rows at the test server. The interrupted journeys do the same for each
 * pair of a step and an interruption, tapping on until the maker closes. The last two open the
 * selection popup by itself, to check its calls to a tutorial and its zoom.
 */
#include "avatar/MixAvatarController.h"
#include "avatar/creation/Popup_AvatarCreation.h"
#include "avatar/creation/Popup_SelectAvatar.h"
#include "model/HomeState.h"
#include "model/ItemUtil.h"
#include "model/MyAccount.h"
#include "protocol/Store.h"
#include "support/Journey.h"
#include "support/JourneyInterruptions.h"
#include "tables/BuiltInTables.h"
#include "ui/popup/PopupCreator.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTest>

namespace {

using testing::ElementsAre;
using ThPacket::Store::ItemEquipReq;
using ThPacket::Store::PartsAvatarCreateReq;

class NewLearner : public Journey {
protected:
    NewLearner() {
        app.launch();
        HomeFlags::Instance().s_FirstLoadBuildingScene = false;
        app.waitForHome();
        app.waitFor("Popup_AvatarCreation");
    }

    // The first tap opens the question and the second answers it. Nothing here waits for the
    // request or for the maker to close, so a caller that looks at home afterwards waits for that
    // itself.
    void confirm() {
        app.tap("bt_Complete");
        app.tap("Popup_UGUI_MessageBox/bt_Yes");
    }

    /// What the learner's avatar in the building is drawn from.
    QVariantMap piecesAtHome() {
        return app.waitFor("myAvatar")->property("control").value<MixAvatarController*>()->figure()->pieces();
    }
};

TEST_F(NewLearner, MakesAnAvatarThatStandsInTheClassroomAfterARestart) {
    for (const char* button : {"bt_Random", "bt_Face", "bt_Skin", "bt_Hair", "bt_Cloth"})
        app.tap(button);
    app.screenshot("AvatarMakerAfterALookChange", 0.5);
    app.tap("bt_Complete");
    // Cancelling must leave the maker open and send nothing, which the count of 0 proves before
    // the real confirmation below.
    app.tapText("Cancel");
    EXPECT_EQ(app.server.count("PartsAvatarCreateReq"), 0);

    // Read before confirming, because the maker that holds this avatar is gone afterwards.
    const QVariantMap made = Popup_AvatarCreation::Instance()->avatar()->pieces();
    confirm();
    app.waitUntilGone("Popup_AvatarCreation");
    QStringList kinds;
    for (const int index : app.server.last<PartsAvatarCreateReq>().avatarPartsItems) {
        kinds += ItemTable::GetItem(index)->Kind;
        EXPECT_TRUE(MyAccount::ItemUtil::IsExistItem(index));
    }
    // ElementsAre checks order as well as content, so the request must list exactly these six
    // kinds in this sequence.
    EXPECT_THAT(kinds, ElementsAre("Top", "Hair", "Face", "Skin", "Bottom", "Shoes"));
    EXPECT_EQ(piecesAtHome(), made);
    app.screenshot("AvatarInTheClassroom");

    app.restart();
    app.waitForHome();
    app.step(2);
    EXPECT_FALSE(app.isShown("Popup_AvatarCreation"));
    EXPECT_EQ(piecesAtHome(), made);
}

TEST_F(NewLearner, ReadsTheWelcomeAfterMakingAnAvatar) {
    app.server.db().run("INSERT INTO notices (title, message) VALUES ('News', 'Welcome!')");
    app.restart();
    app.waitFor("bt_Notice");
    // Five seconds give the notice time to come up wrongly over the maker; checked at once, its
    // absence would prove little.
    app.step(5);
    EXPECT_FALSE(app.isShown("Popup_UGUI_InAppNotice"));
    confirm();
    EXPECT_EQ(app.waitForText("tmp_Notice"), "Welcome!");
    EXPECT_FALSE(app.isShown("Popup_AvatarCreation"));
}

TEST_F(NewLearner, TakesOffACostumeToShowTheNewAvatar) {
    constexpr int FoxCostume = 10706001;
    // The costume is written as worn straight into the database, with no restart after it, so the
    // game on screen is not told of it by this journey.
    app.server.db().run("INSERT INTO items (learner_id, item_index, count, is_equipped) "
                        "SELECT id, ?, 1, 1 FROM learners WHERE guid = ?",
                        FoxCostume, *MyAccount::Member()->userGUID);
    const QVariantMap made = Popup_AvatarCreation::Instance()->avatar()->pieces();
    confirm();
    app.waitUntilGone("Popup_AvatarCreation");

    const auto request = app.server.last<ItemEquipReq>();
    EXPECT_EQ(*request.itemIndex, FoxCostume);
    EXPECT_TRUE(*request.unselect);
    EXPECT_EQ(piecesAtHome(), made);
}

// Writes down the calls that the popup makes, in order, as plain strings. Parts are kept only as a
// count, so six of them read "6 parts" whichever they are.
class RecordedTutorial : public AvatarTutorial {
public:
    bool isRunning() const override { return true; }
    int totalStepCount() const override { return 8; }
    void keepParts(const QList<int>& parts) override { events += QString("%1 parts").arg(parts.size()); }
    void next() override { events += "next"; }
    void back() override { events += "back"; }

    QStringList events;
};

// Each parameter names the step at which the maker stands and what interrupts it there.
class AvatarInterrupted : public NewLearner, public testing::WithParamInterface<InterruptedStep> {
protected:
    bool at(const char* step) const { return std::string_view(GetParam().step) == step; }

    /// Makes the avatar from wherever the maker stands, answering what a box asks on the way.
    void goOn() {
        // Ten moves bound the loop: a maker that never closes fails the caller's wait for it to go
        // instead of hanging here. A plain run takes two moves, one to tap bt_Complete and one to
        // answer its box with yes.
        for (int move = 0; move < 10 && Popup_AvatarCreation::Exists(); ++move) {
            app.waitUntil([this] { return !app.isWaiting(); }, "the maker to stop waiting");
            // Read on each round before any tap, since the tap that follows may close the maker.
            seen = Popup_AvatarCreation::Instance()->avatar()->pieces();
            if (app.canTap("Popup_UGUI_MessageBox/bt_Ok")) {
                // A failed assertion returns from this method only; the journey that called it
                // carries on to its own checks.
                ASSERT_TRUE(app.showsText("tap OK to try again")) << "a box other than the connection's";
                // The quit question is tested before the general yes below, which would otherwise
                // accept it and leave the game.
                app.tap("Popup_UGUI_MessageBox/bt_Ok");
            } else if (app.isShown("Popup_UGUI_MessageBox") && app.showsText("Do you want to quit?")) {
                app.tap("Popup_UGUI_MessageBox/bt_No");
            } else if (app.canTap("Popup_UGUI_MessageBox/bt_Yes")) {
                app.tap("Popup_UGUI_MessageBox/bt_Yes");
            } else if (app.canTap("bt_Complete")) {
                app.tap("bt_Complete");
            }
            app.step(0.5);
        }
    }

    /// The avatar that the maker showed last.
    QVariantMap seen;
};

// Wherever making the avatar is interrupted, the learner ends with the avatar that the maker showed, each of its parts
// given once, and goes on at home with no box left open.
TEST_P(AvatarInterrupted, EndsWithAnAvatarAndGoesOnAtHome) {
    // Needed when the maker has already closed before goOn() begins, as its loop then never runs
    // and this reading is the one compared with home.
    seen = Popup_AvatarCreation::Instance()->avatar()->pieces();
    if (at("Confirm")) {
        app.tap("bt_Complete");
        app.waitFor("Popup_UGUI_MessageBox");
    }
    switch (GetParam().by) {
    case Interruption::Relaunch:
        app.quit();
        app.launch();
        app.waitForHome();
        // Nothing had been confirmed before the game was quit, so the maker has to come back by
        // itself.
        app.waitFor("Popup_AvatarCreation");
        break;
    case Interruption::Back: pressBackThrice(app); break;
    case Interruption::Background: visitBackground(app); break;
    case Interruption::Refused:
        app.server.inject("PartsAvatarCreateReq", {.refuses = true});
        app.tap("Popup_UGUI_MessageBox/bt_Yes");
        app.waitUntil([this] { return !app.isWaiting(); }, "the spinner to go");
        // The request waits to be sent again: nothing restyles the avatar meanwhile, nor asks for it again.
        for (const char* button : {"bt_Random", "bt_Face", "bt_Skin", "bt_Hair", "bt_Cloth", "bt_Complete"}) {
            SCOPED_TRACE(button);
            EXPECT_FALSE(app.canTap(button));
            tapWhereDrawn(app, button);
        }
        EXPECT_FALSE(app.isShown("Popup_UGUI_MessageBox"));
        app.waitUntilGone("Popup_ToastMessage"); // for the screenshot of the maker as it waits
        break;
    case Interruption::DoubleTap: tapTwice(app, at("Confirm") ? "Popup_UGUI_MessageBox/bt_Yes" : "bt_Complete"); break;
    }
    app.step(1);
    app.screenshot(QString("AvatarInterrupted_%1_%2").arg(GetParam().step, nameOf(GetParam().by)));
    goOn();
    app.waitUntilGone("Popup_AvatarCreation");
    app.step(1);
    EXPECT_FALSE(app.isShown("Popup_UGUI_MessageBox")) << "a box left over home";
    EXPECT_TRUE(app.isHomeUsable());
    EXPECT_FALSE(Popup_AvatarCreation::isNeeded());
    // The maximum over the learner's items lets a single part with a count of 2 fail the check,
    // even if the others are right.
    EXPECT_EQ(app.server.db().value<int>("SELECT max(count) FROM items JOIN learners ON learners.id = learner_id "
                                         "WHERE guid = ?",
                                         MyAccount::UserGUID()),
              1)
        << "a part given twice";
    const QByteArrayList asked = app.server.requestIds("PartsAvatarCreateReq");
    // Counts distinct request ids, not sends: a refused request sent again under its first id
    // still makes 1, while a second request under a new id makes 2. No request at all gives 0 and
    // fails too.
    EXPECT_EQ(QSet(asked.begin(), asked.end()).size(), 1) << "the avatar made more than once";
    EXPECT_EQ(piecesAtHome(), seen) << "home shows another avatar than the maker did";
    app.screenshot(QString("AvatarInterrupted_%1_%2_Home").arg(GetParam().step, nameOf(GetParam().by)));
}

// Refused is paired with Confirm alone, because its branch taps bt_Yes straight away and so needs
// the box to be open.
const std::vector<InterruptedStep> AvatarCases{
    {"Maker", Interruption::Relaunch},     {"Maker", Interruption::Back},       {"Maker", Interruption::Background},
    {"Maker", Interruption::DoubleTap},    {"Confirm", Interruption::Relaunch}, {"Confirm", Interruption::Back},
    {"Confirm", Interruption::Background}, {"Confirm", Interruption::Refused},  {"Confirm", Interruption::DoubleTap}};

// The suffix of each case's name comes from printing its parameter, so every printed value must be
// unique and usable in a test name.
INSTANTIATE_TEST_SUITE_P(Avatar, AvatarInterrupted, testing::ValuesIn(AvatarCases), testing::PrintToStringParamName());

class AvatarChoice : public Journey {
protected:
    AvatarChoice() {
        app.launchBare();
        TableManager::readBuiltInTables();
    }
};

TEST_F(AvatarChoice, TheTutorialGetsThePartsBeforeItGoesOn) {
    Plugs plugs;
    // Added before the popup is created, so that the tutorial is in place for everything the popup
    // does.
    const auto& tutorial = plugs.add<RecordedTutorial>();
    auto* popup = PopupCreator::CreatePopup<Popup_SelectAvatar>();
    popup->Init(true, true, 3);

    const QList<int> first = popup->chosenItems();
    for (int tap = 1; tap <= 5; ++tap) {
        app.tap("bt_Face");
        // The comparison is expected to be true on the fifth tap only: taps 1 to 4 must each show
        // a choice unlike the first, and the fifth must come round to it.
        EXPECT_EQ(popup->chosenItems() == first, tap == 5) << "there are five faces";
    }
    app.tap("bt_Previous");
    app.tap("bt_Next");
    app.waitUntilGone("Popup_SelectAvatar");
    // The order is the point: the parts are handed over before next(), and going back hands over
    // none.
    EXPECT_THAT(tutorial.events, ElementsAre("back", "6 parts", "next"));
}

TEST_F(AvatarChoice, APinchAndTheSliderZoom) {
    auto* popup = PopupCreator::CreatePopup<Popup_SelectAvatar>();
    const QQuickItem* stage = app.waitFor("card");
    app.step(0.5);
    // Takes x in the card's own coordinates, at a fixed height of 400, and gives the scene point
    // that a touch event needs.
    const auto at = [&](qreal x) { return stage->mapToScene({x, 400}).toPoint(); };
    const std::unique_ptr<QPointingDevice> screen(QTest::createTouchDevice());
    // Both fingers go in one statement because the event is sent when the temporary sequence ends.
    // They land 100 apart, at 400 and 500, and the move below takes them to 350 and 550: 200 apart
    // around the same middle of 450.
    QTest::touchEvent(&app.window(), screen.get()).press(0, at(400)).press(1, at(500));
    app.step();
    QTest::touchEvent(&app.window(), screen.get()).move(0, at(350)).move(1, at(550));
    app.step();
    // The fingers lift where the move left them, so the release adds no zoom of its own.
    QTest::touchEvent(&app.window(), screen.get()).release(0, at(350)).release(1, at(550));
    app.step();
    EXPECT_NEAR(popup->maker()->zoom(), 0.8, 0.02);
    // The slider must follow the pinch, not just the maker's own figure.
    EXPECT_NEAR(app.find("sd_Zoom")->property("value").toReal(), 0.8, 0.02);

    app.drag("sd_Zoom", {480, 0});
    // The drag starts from a zoom known only to within 0.02, yet the scale must be exactly 200:
    // the zoom has to stop at its end. The drag back checks the other end, 75, in the same way.
    EXPECT_EQ(popup->avatar()->localScale().y(), 200);
    app.screenshot("AvatarZoomedIn");
    app.drag("sd_Zoom", {-480, 0});
    EXPECT_EQ(popup->avatar()->localScale().y(), 75);
    app.screenshot("AvatarZoomedOut");
}

} // namespace
