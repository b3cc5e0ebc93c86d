#include "avatar/creation/Popup_SelectAvatar.h"
#include "support/Journey.h"
#include "tables/BuiltInTables.h"
#include "ui/popup/PopupCreator.h"

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

namespace {

using testing::ElementsAre;

class RecordedTutorial : public AvatarTutorial {
public:
    bool isRunning() const override { return true; }
    int totalStepCount() const override { return 8; }
    void keepParts(const QList<int>& parts) override { events += QString("%1 parts").arg(parts.size()); }
    void next() override { events += "next"; }
    void back() override { events += "back"; }

    QStringList events;
};

class AvatarChoice : public Journey {
protected:
    AvatarChoice() {
        app.launchBare();
        TableManager::readBuiltInTables();
    }
};

TEST_F(AvatarChoice, TheTutorialGetsThePartsBeforeItGoesOn) {
    Plugs plugs;
    const auto& tutorial = plugs.add<RecordedTutorial>();
    auto* popup = PopupCreator::CreatePopup<Popup_SelectAvatar>();
    popup->Init(true, true, 3);

    const QList<int> first = popup->chosenItems();
    for (int tap = 1; tap <= 5; ++tap) {
        app.tap("bt_Face");
        EXPECT_EQ(popup->chosenItems() == first, tap == 5) << "there are five faces";
    }
    app.tap("bt_Previous");
    app.tap("bt_Next");
    app.waitUntilGone("Popup_SelectAvatar");
    EXPECT_THAT(tutorial.events, ElementsAre("back", "6 parts", "next"));
}

TEST_F(AvatarChoice, APinchAndTheSliderZoom) {
    auto* popup = PopupCreator::CreatePopup<Popup_SelectAvatar>();
    const QQuickItem* stage = app.waitFor("card");
    app.step(0.5);
    const auto at = [&](qreal x) { return stage->mapToScene({x, 400}).toPoint(); };
    QPointingDevice* screen = QTest::createTouchDevice();
    QTest::touchEvent(&app.window(), screen).press(0, at(400)).press(1, at(500));
    app.step();
    QTest::touchEvent(&app.window(), screen).move(0, at(350)).move(1, at(550));
    app.step();
    QTest::touchEvent(&app.window(), screen).release(0, at(350)).release(1, at(550));
    app.step();
    EXPECT_NEAR(popup->zoom(), 0.8, 0.02);
    EXPECT_NEAR(app.find("sd_Zoom")->property("value").toReal(), 0.8, 0.02);

    app.drag("sd_Zoom", {480, 0});
    EXPECT_EQ(popup->avatar()->localScale().y(), 200);
    app.screenshot("AvatarZoomedIn");
    app.drag("sd_Zoom", {-480, 0});
    EXPECT_EQ(popup->avatar()->localScale().y(), 75);
    app.screenshot("AvatarZoomedOut");
}

} // namespace
