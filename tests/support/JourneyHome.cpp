/*
 * Moves a test about home and through sign-in by the touches a learner would make, and waits for
 * the state that shows each step has taken effect. Where touch cannot bring a state about, the
 * functions change the server's clock, database or answers, or call the game's managers directly.
 * Rows are reached by reachRow, which tapRow builds on, and both language choices go through
 * openSettings. Some functions return at their last tap and leave the waiting to the caller.
 */
#include "support/JourneyHome.h"

#include "account/signin/LoginManager.h"
#include "home/BuildingManager.h"
#include "model/MyAccount.h"
#include "navigation/LoadLevelController.h"
#include "protocol/Enum.h"
#include "protocol/Login.h"
#include "services/remote/GroupTestManager.h"
#include "support/Journey.h"
#include "support/JourneyItems.h"
#include "tables/UtilContents.h"

#include <QDir>
#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPointer>

void reachRow(JourneyDriver& app, const QString& button) {
    // Dragging down uncovers what lies under the top bar, at most six times, so a button that
    // stays blocked cannot hang the test. A button not shown yet skips the loop and is waited for
    // below.
    for (int drag = 0; drag < 6 && app.isShown(button) && !app.canTap(button); ++drag) {
        app.dragAt({540, 1000}, {0, 400});
        app.step(1);
    }
    // Brings the row in where it lies outside its list; a row whose centre is already inside is
    // not moved.
    JourneyItems::scrollTo(app.waitFor(button));
}

void joinTheSevenDayPlansTrial(JourneyDriver& app, HomeAfterwards home) {
    app.server.joinThePlansTrial(MyAccount::UserGUID());
    // The running game has its sign-in behind it, so it is told separately from the server.
    GroupTestManager::Instance().Init(R"([{"type":"7PlanABTest","group":"Apply","contentsType":"0"}])",
                                      ContentsType::Max);
    if (home == HomeAfterwards::Reloaded)
        app.reloadHome();
}

void tapRow(JourneyDriver& app, const QString& button) {
    reachRow(app, button);
    app.tap(button);
}

void letAFriendsNewsCome(JourneyDriver& app) {
    // Three hours and a minute, 10,860 seconds.
    app.server.advanceClock(3 * 3600 + 60);
    // Those hours may begin a new week, whose report card would open on arrival too.
    app.server.db().run("UPDATE week_notices SET week = week + 1 WHERE learner_id = "
                        "(SELECT id FROM learners WHERE guid = ?)",
                        MyAccount::UserGUID());
}

int signInWithTheNewsHeldUp(JourneyDriver& app, int refusals) {
    letAFriendsNewsCome(app);
    app.quit();
    // Counted after quitting, so that nothing the old session asked for is mixed in.
    const int before = app.server.count("FriendNewsReq_V2");
    app.server.inject("FriendNewsReq_V2", {.times = refusals, .refuses = true});
    app.signIn();
    // Holds only between the first refusal and the next request, so `refusals` must be at least 1.
    app.waitUntil([&] { return app.server.count("FriendNewsReq_V2") == before + 1 && !app.isWaiting(); },
                  "the news refused once");
    // With 2 requests before and 3 refusals, requests 3 to 5 are refused and the 6th is answered,
    // so 6 is returned.
    return before + refusals + 1;
}

void waitForCourseName(JourneyDriver& app, const QString& name) {
    // The label is checked first, so its text is not asked for while home has none to show.
    app.waitUntil([&] { return app.isShown("t_CourseName") && app.waitForText("t_CourseName") == name; },
                  "home of " + name);
}

void switchCourse(JourneyDriver& app, ContentsType course) {
    app.tap("bt_Course");
    app.tap(app.waitFor(QString("Course_%1").arg(enumName(course))));
    waitForCourseName(app, UtilContents::GetContentsShortName(course));
}

void passTheGreetingNotice(JourneyDriver& app) {
    app.step(1);
    if (app.isShown("Popup_UGUI_InAppNotice")) {
        app.back();
        app.waitUntilGone("Popup_UGUI_InAppNotice");
    }
}

void openSettings(JourneyDriver& app, const QString& tab) {
    if (!app.isShown("bt_Settings"))
        app.tap("bt_FloatingPlusButton");
    app.tap("bt_Settings");
    if (!tab.isEmpty())
        app.tap(tab);
}

void chooseScreenLanguage(JourneyDriver& app, const QString& name) {
    // The pointer turns null when the old home is destroyed. Without that wait, waitForHome could
    // be content with the home about to go.
    const QPointer<QObject> before = &BuildingManager::Instance();
    openSettings(app);
    app.tap("bt_UILanguage");
    app.tapText(name);
    app.tap("bt_Confirm");
    app.waitUntil([&] { return !before; }, "another home");
    app.waitForHome();
}

void chooseMeaningsLanguage(JourneyDriver& app, const QString& name, LanguageType language) {
    openSettings(app);
    app.tap("bt_ContentsLanguage");
    app.tapText(name);
    app.tap("bt_Confirm");
    // Waits on the account, not on a new home as for the screen language. The account is fetched
    // anew at each check and may be null meanwhile.
    app.waitUntil(
        [language] {
            const auto account = MyAccount::AccountData();
            return account && *account->contentsLanguageType == language;
        },
        "the account in " + enumName(language));
    app.waitForHome();
}

void openMailbox(JourneyDriver& app) {
    app.tap("bt_FloatingPlusButton");
    app.tap("bt_Mail");
    app.waitFor("Popup_UGUI_MailBox");
}

void claimMail(JourneyDriver& app, QQuickItem* mail, const std::function<bool()>& claimed, const QString& what) {
    app.tap(mail);
    // The condition also acts: each time it is checked it confirms the box if one is open, then
    // asks `claimed`, which must therefore bear being called repeatedly.
    app.waitUntil(
        [&] {
            if (app.isShown("Popup_UGUI_MessageBox/bt_Ok"))
                app.tap("Popup_UGUI_MessageBox/bt_Ok");
            return claimed();
        },
        what);
}

// Returns right after the last tap, so the caller waits for home or for whatever else the sign-in
// brings.
void signInByEmail(JourneyDriver& app, const QString& address, const QString& password) {
    app.tap("Popup_Login/tmp_Login");
    app.tap("bt_Mail");
    app.type("id", address);
    app.type("password", password);
    app.tap("bt_OK");
}

// Only the InstallationId is carried over, so no account details reach the new folder. The folder
// should be new, since other files in it would stay. The new file is closed, and so written out,
// when the function returns, before a launch can read it.
QStringList reinstalled(JourneyDriver& app, const QString& folder) {
    QFile old(app.dataFolder() + "/credentials.json");
    EXPECT_TRUE(old.open(QIODevice::ReadOnly));
    const QJsonObject kept = QJsonDocument::fromJson(old.readAll()).object();
    EXPECT_TRUE(QDir().mkpath(folder));
    QFile fresh(folder + "/credentials.json");
    EXPECT_TRUE(fresh.open(QIODevice::WriteOnly));
    fresh.write(QJsonDocument(QJsonObject{{"InstallationId", kept.value("InstallationId")}}).toJson());
    return {"--data", folder};
}

void signUpAnotherLearner(JourneyDriver& app, const QString& address) {
    // Signs out through the manager instead of the settings; the callback then loads the start,
    // where the sign-in popup is tapped next.
    LoginManager::Instance().Logout(false, Callback<>::permanent(&LoadLevelController::LoadLevelStart));
    app.tap("Popup_Login/tmp_CreateEmail");
    app.type("id", address);
    app.type("password", "rainy-day8");
    app.type("confirm", "rainy-day8");
    app.tap("bt_OK");
    app.waitForHome();
}
