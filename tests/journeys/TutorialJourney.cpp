#include "model/MyAccount.h"
#include "model/TutorialController.h"
#include "server/Database.h"
#include "server/accounts/Items.h"
#include "server/progress/UserCards.h"
#include "support/Journey.h"
#include "tutorial/onboarding/TutorialSurveyManager.h"
#include "tutorial/runners/TutorialPlayMaker.h"
#include "tutorial/runtime/GuideGlobals.h"

namespace {

class Tutorial : public Journey {
protected:
    Tutorial() { app.server.setTutorial(true); }

    /// Launches as a new learner would, and waits until the tutorial's graph plays.
    void launchIntoTheTutorial() {
        app.launch();
        app.waitUntil([] { return TutorialPlayMaker::IsRunning() && TutorialPlayMaker::Instance().isPlaying(); },
                      "the tutorial");
    }
    static GuideMachine& tutorial() { return TutorialPlayMaker::Instance().machine(); }
};

TEST_F(Tutorial, WithNoBundleToHaveTheBuiltInGraphPlaysAsVersionOneWithSixCards) {
    app.server.inject(TutorialPlayMaker::BundlePath, {.times = TestServer::Always, .status = 404});
    launchIntoTheTutorial();
    EXPECT_EQ(tutorial().name(), "fullSet");
    EXPECT_EQ(GuideGlobals::Instance().integer("Version"), 1);
    EXPECT_EQ(TutorialController::Instance().ObtainableCount, 6);
    EXPECT_TRUE(TutorialController::Instance().playTutorial);
    EXPECT_EQ(tutorial().activeStateName(), "Start");
    app.waitUntilTextShows("Hi, I'm Nilo!");
    app.screenshot("TutorialHello");
}

TEST_F(Tutorial, ALearnerWhoLeftAfterTheFirstLessonGoesOnFromThere) {
    launchIntoTheTutorial();
    app.listenToGuide();
    const QByteArray learner = MyAccount::UserGUID();
    app.quit();
    const auto id = *app.server.db().value<qint64>("SELECT id FROM learners WHERE guid = ?", learner);
    Server::UserCards(app.server.db(), id).record({.course = ContentsType::EverydayLife, .index = 1, .basicStars = 3});
    Server::Items::add(app.server.db(), id, 10100001);
    Server::Items::setEquipped(app.server.db(), id, 10100001, true);

    launchIntoTheTutorial();
    EXPECT_EQ(tutorial().activeStateName(), TutorialPlayMaker::ResumeState);
    EXPECT_EQ(MyAccount::CurrentContentsType(), ContentsType::EverydayLife);
    // The avatar made before is the one that the tutorial goes on with.
    EXPECT_TRUE(TutorialSurveyManager::Instance().AvatarPartsItems.contains(10100001));
    EXPECT_EQ(TutorialSurveyManager::Instance().AvatarPartsItems, MyAccount::EquipItems());
    app.waitUntilTextShows("Welcome back!");
}

TEST_F(Tutorial, ALearnerInATestGroupPlaysItsVariantFromTheBundleWhereTheyLeftIt) {
    launchIntoTheTutorial();
    const QByteArray learner = MyAccount::UserGUID();
    app.quit();
    Server::Database& db = app.server.db();
    const auto id = *db.value<qint64>("SELECT id FROM learners WHERE guid = ?", learner);
    db.run("INSERT INTO test_groups VALUES (?, 'Tutorial', 'New', 'Tutorial_2')", id);
    Server::Items::add(db, id, 10100001);
    Server::Items::setEquipped(db, id, 10100001, true); // an avatar made: the survey comes next

    launchIntoTheTutorial();
    EXPECT_EQ(tutorial().name(), "Tutorial_2");
    EXPECT_EQ(GuideGlobals::Instance().integer("Version"), 2);
    EXPECT_EQ(TutorialController::Instance().ObtainableCount, 1);
    EXPECT_EQ(tutorial().activeStateName(), "Survey_0");
    app.waitUntilTextShows("Let's start with a few questions");
}

} // namespace
