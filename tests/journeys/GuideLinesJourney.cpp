#include "support/Journey.h"
#include "support/JourneyTutorial.h"
#include "tutorial/runners/FeatureGuides.h"

#include <QQuickItem>

namespace {

/// Where Nilo's lines stand over the screens that they speak of.
class GuideLines : public Journey {
protected:
    void beginAgainAfterALongAbsence() { ::beginAgainAfterALongAbsence(app); }

    /// Whether Nilo, his line and its button leave that item of the screen under them in sight.
    bool isInSight(const QString& name) const {
        const QQuickItem* item = app.find(name);
        if (!item)
            return false;
        const QRectF place = item->mapRectToItem(app.stage(), item->boundingRect());
        for (const char* part : {"Popup_UGUI_TutorialTemplate/go_TopGroup",
                                 "Popup_UGUI_TutorialTemplate/go_BottomGroup", "Popup_UGUI_TutorialTemplate/bt_Next"}) {
            const QQuickItem* talk = app.find(part);
            if (talk && talk->mapRectToItem(app.stage(), talk->boundingRect()).intersects(place))
                return false;
        }
        return true;
    }
};

// As the first lessons' guide asks for the invitation that it has ticked a friend on, Nilo leaves its title and the
// ticked friend in sight, at its first showing as when it opens it again after the game was begun again.
TEST_F(GuideLines, TheFirstLessonsInvitationShowsItsTitleAndTheTickedFriendUnderNilosLine) {
    askForTheFirstLessonsInvitation(app);
    const auto step = [] { return FirstLearningPlayMaker::Instance().machine().activeStateName(); };
    for (const bool isAgain : {false, true}) {
        SCOPED_TRACE(isAgain ? "opened again" : "first shown");
        if (isAgain)
            beginAgainAfterALongAbsence();
        app.waitUntil([&] { return step() == "FirstLearning_InviteSendTalk" && isLineSaid(); }, "the line to send it");
        app.waitFor("Popup_BuildingFriendsInvite/UserListItem");
        app.screenshot(isAgain ? "Guide_FirstLearning_InvitationAgain" : "Guide_FirstLearning_Invitation", 0.5);
        EXPECT_TRUE(isInSight("Popup_BuildingFriendsInvite/tmp_Title"));
        EXPECT_TRUE(isInSight("Popup_BuildingFriendsInvite/UserListItem")) << "the ticked friend";
        EXPECT_TRUE(isInSight("Popup_BuildingFriendsInvite/bt_Ok"));
    }
}

} // namespace
