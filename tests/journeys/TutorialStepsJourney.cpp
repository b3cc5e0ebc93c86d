#include "account/settings/setup/Popup_Account.h"
#include "model/MyAccount.h"
#include "protocol/Enum.h"
#include "server/Database.h"
#include "support/Journey.h"
#include "tutorial/runners/TutorialPlayMaker.h"
#include "tutorial/runtime/GuideGraph.h"

namespace {

class TutorialSteps : public Journey {
protected:
    qint64 learnerId() {
        return *app.server.db().value<qint64>("SELECT id FROM learners WHERE guid = ?", MyAccount::UserGUID());
    }

    /// Plays one step in the tutorial's machine, as its graph would.
    static GuideMachine& playStep(const QByteArray& action) {
        QString error;
        auto graph = GuideGraph::read(R"({"name": "steps", "start": "A", "states": [
            {"name": "A", "actions": [)" + action +
                                          R"(], "transitions": {"NEXT": "B"}},
            {"name": "B", "actions": [], "transitions": {}}]})",
                                      &error);
        EXPECT_TRUE(graph) << error.toStdString();
        GuideMachine& machine = TutorialPlayMaker::Instance().machine();
        machine.stop();
        machine.setGraph(graph);
        machine.start();
        return machine;
    }
};

TEST_F(TutorialSteps, TheAccountStepOffersARecommenderOnlyToADeviceThatUsedNoneAndPassesOnTheOtherSignIn) {
    app.signIn();
    app.closeAttendance();
    const struct {
        bool offersRecommender;
        bool otherAccount;
        bool deviceUsedACode;
        bool isUsed;
    } cases[] = {{true, true, false, false}, {false, false, false, true}, {true, false, true, true}};
    for (const auto& [offersRecommender, otherAccount, deviceUsedACode, isUsed] : cases) {
        SCOPED_TRACE(testing::Message() << offersRecommender << otherAccount << deviceUsedACode);
        if (deviceUsedACode) {
            app.server.db().run("INSERT OR IGNORE INTO invitations SELECT ?1, id FROM learners WHERE id != ?1 LIMIT 1",
                                learnerId());
        }
        MyAccount::SetUserInfoExFlag(UserInfoExFlag::NeedGenderNickname, true);
        playStep(QString(R"({"type": "TutorialCreateAccountAction",
            "params": {"enable_Recommender": %1, "enable_OtherAccount": %2}})")
                     .arg(offersRecommender ? "true" : "false", otherAccount ? "true" : "false")
                     .toUtf8());
        app.waitUntil([] { return Popup_Account::Exists(); }, "the account popup");
        const Popup_Account* popup = Popup_Account::Instance();
        EXPECT_EQ(popup->isUsedRecommender(), isUsed);
        EXPECT_EQ(popup->otherLogin(), otherAccount);
        EXPECT_FALSE(popup->property("nicknameShown").toBool());
        EXPECT_TRUE(popup->property("policyShown").toBool());
        app.screenshot("TutorialAccount", 0.5);
        Popup_Account::Instance()->close();
        app.waitUntilGone("Popup_Account");
    }
}

} // namespace
