#include "account/signin/LoginManager.h"
#include "collection/player/Popup_UGUI_MyCardPlayer.h"
#include "content/FileCache.h"
#include "core/DataFolder.h"
#include "core/ObjectIdUtil.h"
#include "core/Util.h"
#include "core/WallClock.h"
#include "courses/catalogue/list/Popup_Course_InProgress.h"
#include "engine/LocalNotifications.h"
#include "engine/Preferences.h"
#include "engine/RunningGame.h"
#include "engine/UtilPlayerPrefs.h"
#include "engine/speech/Microphone.h"
#include "hearing/Signal.h"
#include "model/MyAccount.h"
#include "model/TutorialController.h"
#include "operations/Battle.h"
#include "profile/PhotoRegisterController.h"
#include "protocol/Login.h"
#include "server/Database.h"
#include "services/links/PushNotificationManager.h"
#include "support/Journey.h"
#include "support/JourneyHome.h"
#include "support/JourneyLesson.h"
#include "support/Voice.h"
#include "tables/ContentsTable.h"
#include "tables/StringTable.h"

#include <QDir>
#include <QDirIterator>
#include <QQuickItem>

namespace {

constexpr auto Course = ContentsType::SmallTalk;
constexpr auto Password = "rainy-day8";
constexpr auto FirstAddress = "mia_lee@example.com";
constexpr auto SecondAddress = "jun_park@example.com";
/// The greetings that each of the two learners sends, which wait to go again.
const QString MiasGreeting = "Hi from Mia";
const QString JunsGreeting = "Hi from Jun";
/// A unit of the course, which opens its conversation room.
constexpr int Studied = 12;

// Two learners take turns on one phone, each with an account of their own.
class SharedPhone : public Journey {
protected:
    static LocalNotifications::Notification reminder() {
        return LocalNotifications::Instance().scheduled().value(ReservedPush::ReapeatPushID);
    }

    void openStartedCourses() {
        app.tap("bt_Course");
        app.waitFor("t_Name");
        // What the catalogue's "started courses" button opens once a course has cards.
        Popup_Course_InProgress::Create({ContentsTable::GetContentsInfo(ContentsType::EverydayLife)});
        app.waitFor("Popup_Course_InProgress");
    }

    void waitForTheOpeningTalk() {
        app.waitUntilTextShows(StringTable::GetString("text_guide_challenge_room_open"));
        for (int taps = 0; taps < 10 && app.isShown("Popup_UGUI_TutorialTemplate"); ++taps) {
            app.step(3);
            app.tapAt({540, 960});
            app.step(0.5);
        }
        app.waitUntilGone("Popup_UGUI_TutorialTemplate");
    }

    Popup_UGUI_MyCardPlayer& openPlayer() {
        app.tap("bt_Cards");
        app.waitFor("sc_AllCards");
        app.tap("bt_Player");
        app.waitFor("sc_ScrollView");
        Popup_UGUI_MyCardPlayer& player = *Popup_UGUI_MyCardPlayer::Instance();
        app.waitUntil([&] { return player.card() != nullptr; }, "the card");
        app.step(1);
        return player;
    }

    /// Signs out as a learner does, through the settings. A guest links that address first, since only a linked
    /// account may sign out.
    void signOut(const QString& linkAddress = {}) {
        app.backToHome();
        openSettings(app, "tg_Account");
        if (!linkAddress.isEmpty()) {
            app.tap("Link_Email/bt_Connect");
            app.type("id", linkAddress);
            app.type("password", Password);
            app.type("confirm", Password);
            app.tap("bt_OK");
            app.waitUntilGone("Popup_CreateEmailAccount");
        }
        app.tap("bt_Logout");
        app.tap("bt_Yes");
        app.waitFor("Popup_Login");
    }

    /// From the sign-in popup, a new learner makes an account by e-mail.
    void signUp(const QString& address) {
        app.tap("Popup_Login/tmp_CreateEmail");
        app.type("id", address);
        app.type("password", Password);
        app.type("confirm", Password);
        app.tap("bt_OK");
        app.waitForHome();
        app.spareTheFeedback(MyAccount::UserGUID()); // as for every journey's learner
        app.waitFor("Popup_AvatarCreation");
        app.tap("bt_Complete");
        app.tap("Popup_UGUI_MessageBox/bt_Yes");
        app.waitUntilGone("Popup_AvatarCreation");
        app.closeAttendance();
    }

    /// From the sign-in popup, a learner whose account has that address signs in again.
    void signInWith(const QString& address) {
        signInByEmail(app, address, Password);
        app.waitForHome();
        app.closeAttendance();
    }

    /// A month passes, the session lapses and the sign-in that the game tries by itself is refused: home asks the
    /// server now and then, hears that the session has lapsed, and the sign-in popup opens.
    void lapseTheSessionAndFailItsSignIn() {
        app.server.advanceClock(31 * 24 * 3600.0);
        const ThPacket::Login::AuthenticationAck refused{.result = ThPacket::PacketResult::Authentication::Fail};
        app.server.inject("AuthenticationReq", {.body = ThPacket::serialize(refused)});
        app.waitFor("Popup_Login", 30);
        app.server.heal();
    }

    /// How many times the learner's greeting has reached their own account.
    int greetingsOf(const QByteArray& learner, const QString& greeting) {
        return *app.server.db().value<int>("SELECT count(*) FROM battle_players p JOIN learners l ON l.id = "
                                           "p.learner_id WHERE p.greeting = ? AND l.guid = ?",
                                           greeting, learner);
    }

    int greetingsAnywhere(const QString& greeting) {
        return *app.server.db().value<int>("SELECT count(*) FROM battle_players WHERE greeting = ?", greeting);
    }

    /// The phone's guest gets an address and signs out; another learner makes an account by e-mail and sends a
    /// greeting that the server does not take, which waits to go again. Returns that learner.
    QByteArray secondLearnerWithAWaitingGreeting(const QString& greeting) {
        app.signIn();
        signOut(FirstAddress);
        signUp(SecondAddress);
        app.server.inject("BattleMatchingOptionNtf", {.times = TestServer::Always, .refuses = true});
        Packet::Battle::BattleMatchingOptionNtf(greeting);
        app.step(1);
        return MyAccount::UserGUID();
    }

    /// A month passes and the session lapses; the game signs in by itself the way the learner did last, and comes
    /// home in another account than that learner's, a new one if `isNew`.
    void lapseTheSessionIntoAnotherAccount(const QByteArray& learner, bool isNew) {
        app.server.advanceClock(31 * 24 * 3600.0);
        app.waitUntil([&] { return !MyAccount::UserGUID().isEmpty() && MyAccount::UserGUID() != learner; },
                      "another account", 30);
        app.waitForHome();
        if (isNew) {
            app.waitFor("Popup_AvatarCreation");
            app.tap("bt_Complete");
            app.tap("Popup_UGUI_MessageBox/bt_Yes");
            app.waitUntilGone("Popup_AvatarCreation");
        }
        app.closeAttendance();
        app.server.heal();
    }

    /// The learner's session lapses and their provider fails them as the game signs them in by itself: it lets a new
    /// guest in in their place.
    void letAGuestStandIn(const QByteArray& learner) {
        // The stored sign-in is no longer whole, as when a provider does not know the learner any more.
        UtilPlayerPrefs::DeleteKey(UtilPlayerPrefs::Type::Password);
        lapseTheSessionIntoAnotherAccount(learner, true);
        ASSERT_EQ(LoginManager::Instance().LoginType, LoginType::Guest);
    }

    /// The first learner signs out, and the second makes an account by e-mail and studies the same course.
    void handOver() {
        app.backToHome();
        signUpAnotherLearner(app, "jun_park@example.com");
        const QByteArray second = MyAccount::UserGUID();
        app.quit();
        Server::Database& db = app.server.db();
        db.run("UPDATE learners SET course = ? WHERE guid = ?", Course, second);
        db.run("DELETE FROM seven_days_course WHERE learner_id = (SELECT id FROM learners WHERE guid = ?)", second);
        for (int card = 1; card <= Studied; ++card) {
            db.run("INSERT INTO user_cards (learner_id, course, card, attributes) SELECT id, ?, ?, 3 FROM learners"
                   " WHERE guid = ?",
                   Course, card, second);
        }
        app.signIn();
        ASSERT_EQ(MyAccount::UserGUID(), second);
    }
};

TEST_F(SharedPhone, EachLearnerHearsOnlyTheirOwnVoiceAndIsToldOfTheirOwnNewRooms) {
    signInAs(app, {.course = Course, .studied = Studied});
    const QByteArray first = MyAccount::UserGUID();
    waitForTheOpeningTalk();
    Popup_UGUI_MyCardPlayer& player = openPlayer();
    EXPECT_FALSE(player.property("hasRecording").toBool());
    Microphone::Instance().useSamples(Voice::say("How do you like it here so far?"), Signal::SpeechRate);
    app.tap("bt_Record");
    app.waitUntil([&] { return player.property("hasRecording").toBool(); }, "the voice kept", 20);

    handOver();
    ASSERT_NE(MyAccount::UserGUID(), first);
    waitForTheOpeningTalk();
    EXPECT_FALSE(openPlayer().property("hasRecording").toBool()) << "the first learner's voice is not theirs";
    app.screenshot("SharedPhoneSecondLearnersPlayer");
}

/// The learner's rooms all wait on them, and the first of them is in another course.
void roomsOfTwoCourses(Server::Database& db) {
    const QByteArray learner = MyAccount::UserGUID();
    db.run("UPDATE friend_rooms SET state = ?, friend_done_at = NULL WHERE learner_id = (SELECT id FROM learners "
           "WHERE guid = ?)",
           StudyState::Answering, learner);
    db.run("UPDATE friend_rooms SET course = ? WHERE rowid = (SELECT min(r.rowid) FROM friend_rooms r JOIN learners l "
           "ON l.id = r.learner_id WHERE l.guid = ?)",
           ContentsType::TravelWords, learner);
}

TEST_F(SharedPhone, TheCardsNewToOneLearnerAreNotMarkedNewInTheNextOnesCollection) {
    signInAs(app, {.studied = 2});
    startLesson(app, {.card = 3});
    playToResult(app);
    returnHome(app);
    signOut(FirstAddress);

    signUp(SecondAddress);
    for (int card = 1; card <= 3; ++card) {
        app.server.db().run("INSERT INTO user_cards (learner_id, course, card, attributes) SELECT id, ?, ?, 1 FROM "
                            "learners WHERE guid = ?",
                            ContentsType::EverydayLife, card, MyAccount::UserGUID());
    }
    signOut();
    signInWith(SecondAddress);
    app.tap("bt_Cards");
    app.waitFor("sc_AllCards");
    app.waitUntil([&] { return app.findAll("tmp_Number").size() == 3; }, "the three cards");
    app.step(0.5);
    EXPECT_TRUE(app.findAll("sp_New").isEmpty()) << "the third card was new to the first learner";
    app.screenshot("SharedPhoneSecondLearnersCards");
}

TEST_F(SharedPhone, TheCoursesChosenForFriendRoomsAreTheLearnersOwn) {
    app.signIn();
    roomsOfTwoCourses(app.server.db());
    app.quit();
    app.signIn();
    app.tap("bt_SendCard");
    app.waitFor("Popup_UGUI_BuildingFriends");
    app.waitUntil([&] { return !app.findAll("bt_DirectTurn").isEmpty(); }, "the current course's rooms");
    const qsizetype ownCourses = app.findAll("bt_DirectTurn").size();
    app.tap("bt_SelectCourse");
    app.tap("tg_Course1");
    app.tap("bt_Select");
    app.waitUntil([&] { return app.findAll("bt_DirectTurn").size() == ownCourses + 1; }, "both courses' rooms");
    signOut(FirstAddress);

    signUp(SecondAddress);
    roomsOfTwoCourses(app.server.db());
    app.tap("bt_SendCard");
    app.waitFor("Popup_UGUI_BuildingFriends");
    app.waitUntil([&] { return !app.findAll("bt_DirectTurn").isEmpty(); }, "the rooms");
    app.step(1);
    EXPECT_EQ(app.waitForText("tmp_CourseName"), "Courses: Everyday English");
    app.tap("bt_SelectCourse");
    app.waitFor("Popup_UGUI_StudyFriendsFilter");
    EXPECT_FALSE(app.find("tg_Course1")->property("on").toBool()) << "the first learner chose it";
    app.screenshot("SharedPhoneSecondLearnersRoomCourses");
}

TEST_F(SharedPhone, TheNoticesGreetTheNextLearnerAsTheyDidTheFirst) {
    app.server.db().run("INSERT INTO notices (language, title, message) VALUES (1, 'News', 'Hi')");
    app.signIn();
    EXPECT_EQ(app.waitForText("tmp_Notice"), "Hi");
    app.tap("bt_Confirm");
    app.waitUntilGone("Popup_UGUI_InAppNotice");
    signOut(FirstAddress);

    signUp(SecondAddress);
    EXPECT_EQ(app.waitForText("tmp_Notice"), "Hi") << "the second learner has not seen it";
    app.screenshot("SharedPhoneSecondLearnersNotice");
    app.tap("bt_Confirm");
    app.waitUntilGone("Popup_UGUI_InAppNotice");
    signOut();
    signInWith(FirstAddress);
    EXPECT_EQ(app.waitForText("tmp_Notice"), "Hi") << "as at a new start";
}

TEST_F(SharedPhone, TheGuideToTheStartedCoursesTalksToEachLearnerOnce) {
    app.signIn();
    openStartedCourses();
    app.listenToGuide();
    signOut(FirstAddress);
    app.restart(); // what the phone keeps, not the run
    app.waitFor("Popup_Login");

    signUp(SecondAddress);
    openStartedCourses();
    app.listenToGuide();
    signOut();
    signInWith(FirstAddress);
    openStartedCourses();
    app.step(2);
    EXPECT_FALSE(app.isShown("Popup_UGUI_TutorialTemplate")) << "the first learner has heard it";
}

// A learner whose session has lapsed, and whose sign-in by itself then fails, has gone as at a sign-out: the next
// learner on the phone gets none of their guides' progress, of their calls still waiting to go again or of the link
// that they opened.
TEST_F(SharedPhone, TheNextLearnerAfterALapsedSessionWhoseSignInFailedInheritsNothing) {
    using namespace ThPacket::Login;
    using Guide = TutorialController::Guide;
    makeLearner(app, {});
    app.server.db().run("DELETE FROM completed_guides WHERE name = 'Recommned'");
    app.signIn();
    ASSERT_FALSE(TutorialController::Instance().CheckGuide(Guide::Recommned)) << "a guide yet to be seen";
    app.server.inject("BattleMatchingOptionNtf", {.times = TestServer::Always, .refuses = true});
    Packet::Battle::BattleMatchingOptionNtf(MiasGreeting);
    app.step(1);

    app.tap("bt_Start");
    app.waitFor("Popup_ReadyLearning1");
    ASSERT_TRUE(RunningGame::send(app.dataFolder(), "lumora://english/playapp?message=mycard"));
    app.step(1);
    ASSERT_FALSE(app.isShown("Popup_UGUI_MyCard")) << "the ready popup holds the link back";

    lapseTheSessionAndFailItsSignIn();
    signUp(SecondAddress);
    app.step(12);
    EXPECT_EQ(greetingsAnywhere(MiasGreeting), 0) << "the first learner's greeting, waiting to go again";
    EXPECT_FALSE(app.isShown("Popup_UGUI_MyCard")) << "the link that the first learner opened";
    EXPECT_TRUE(TutorialController::Instance().CheckGuide(Guide::Recommned)) << "as the server has it for this one";
}

// When the learner whose sign-in by itself failed is the one who signs in next, their calls waiting to go again go
// on: until then they wait unsent.
TEST_F(SharedPhone, TheSameLearnerAfterALapsedSessionWhoseSignInFailedGetsTheirWaitingCalls) {
    app.signIn();
    signOut(FirstAddress);
    signInWith(FirstAddress);
    app.server.inject("BattleMatchingOptionNtf", {.times = TestServer::Always, .refuses = true});
    Packet::Battle::BattleMatchingOptionNtf(MiasGreeting);
    app.step(1);

    lapseTheSessionAndFailItsSignIn();
    app.step(12);
    EXPECT_EQ(greetingsAnywhere(MiasGreeting), 0) << "nobody is signed in whose it may be";
    signInByEmail(app, FirstAddress, Password);
    app.waitForHome();
    app.step(12);
    EXPECT_EQ(greetingsAnywhere(MiasGreeting), 1);
}

// The learner's provider fails them as the game signs them in by itself, and the game lets the phone's guest in in
// their place: the learner's calls waiting to go again are not the guest's, and go once the learner is back.
TEST_F(SharedPhone, TheWaitingCallsOfALearnerWhoseProviderFailedWaitForThemWhileAGuestStandsIn) {
    const QByteArray learner = secondLearnerWithAWaitingGreeting(JunsGreeting);
    ASSERT_NO_FATAL_FAILURE(letAGuestStandIn(learner));
    app.step(12);
    EXPECT_EQ(greetingsAnywhere(JunsGreeting), 0) << "the guest's account is not the learner's";

    signOut("guest@example.com");
    signInWith(SecondAddress);
    app.step(12);
    EXPECT_EQ(greetingsOf(learner, JunsGreeting), 1) << "the learner's own call, kept for them";
}

// Someone else than the learner signs in after the guest who stood in for them: the learner's calls kept apart were
// not that person's, and do not go even once the learner is back.
TEST_F(SharedPhone, TheWaitingCallsKeptForALearnerAreDroppedOnceAThirdAccountSignsInAfterTheGuest) {
    ASSERT_NO_FATAL_FAILURE(letAGuestStandIn(secondLearnerWithAWaitingGreeting(JunsGreeting)));

    signOut("guest@example.com");
    signInWith(FirstAddress);
    app.step(12);
    signOut();
    signInWith(SecondAddress);
    app.step(12);
    EXPECT_EQ(greetingsAnywhere(JunsGreeting), 0);
}

// The phone's account has changed: the sign-in by itself comes home in another learner's account, where the calls of
// the one before do not go.
TEST_F(SharedPhone, TheWaitingCallsOfALearnerDoNotGoInTheAccountThatTheGameSignedInByItselfNext) {
    const QByteArray learner = secondLearnerWithAWaitingGreeting(JunsGreeting);
    UtilPlayerPrefs::SetString(UtilPlayerPrefs::Type::AccountID, FirstAddress, true);
    UtilPlayerPrefs::SetString(UtilPlayerPrefs::Type::Password, Util::GetMd5Hash(Password), true);
    lapseTheSessionIntoAnotherAccount(learner, false);
    ASSERT_EQ(LoginManager::Instance().LoginType, LoginType::Email);
    app.step(12);
    EXPECT_EQ(greetingsAnywhere(JunsGreeting), 0) << "the account that came is another learner's";
}

TEST_F(SharedPhone, EachLearnerKeepsTheirOwnStudyReminder) {
    const auto isReminderShownOn = [this] {
        app.tap("DailyGoalControl");
        app.waitFor("Popup_UGUI_StudySetting");
        app.step(0.5);
        const bool on = app.isShown("go_TimeReminder_On");
        app.back();
        app.waitUntilGone("Popup_UGUI_StudySetting");
        return on;
    };
    app.signIn();
    ASSERT_TRUE(isReminderShownOn()) << "a new learner is reminded at first";
    app.tap("DailyGoalControl");
    app.tap("tg_TimeReminder");
    app.tap("bt_Save");
    app.waitUntilGone("Popup_UGUI_StudySetting");
    EXPECT_TRUE(reminder().title.isEmpty());
    signOut(FirstAddress);

    signUp(SecondAddress);
    EXPECT_TRUE(reminder().body.contains(MyAccount::NickName())) << "the second learner is reminded at first too";
    EXPECT_TRUE(isReminderShownOn());
    signOut();
    EXPECT_TRUE(reminder().title.isEmpty()) << "nobody is reminded while nobody is signed in";
    signInWith(FirstAddress);
    EXPECT_TRUE(reminder().title.isEmpty()) << "the first learner turned it off";
    EXPECT_FALSE(isReminderShownOn());
}

// A push or a link that waits for home was the learner's before: the account that the game signed in by itself next,
// another learner's, does not open it.
TEST_F(SharedPhone, APushOrALinkWaitingForHomeIsNotOpenedInTheAccountThatTheGameSignedInByItselfNext) {
    app.signIn();
    signOut(FirstAddress);
    signUp(SecondAddress);
    const QByteArray second = MyAccount::UserGUID();
    app.tap("bt_Start");
    app.waitFor("Popup_ReadyLearning1");
    ASSERT_TRUE(RunningGame::send(app.dataFolder(), "lumora://push?message=MyInfo&params={}"));
    ASSERT_TRUE(RunningGame::send(app.dataFolder(), "lumora://english/playapp?message=mycard"));
    app.step(1);
    ASSERT_FALSE(app.isShown("Popup_UGUI_MyInfo")) << "the ready popup holds the push back";
    ASSERT_FALSE(app.isShown("Popup_UGUI_MyCard")) << "and the link";
    UtilPlayerPrefs::SetString(UtilPlayerPrefs::Type::AccountID, FirstAddress, true);
    UtilPlayerPrefs::SetString(UtilPlayerPrefs::Type::Password, Util::GetMd5Hash(Password), true);
    lapseTheSessionIntoAnotherAccount(second, false);
    app.step(5);
    EXPECT_FALSE(app.isShown("Popup_UGUI_MyInfo"));
    EXPECT_FALSE(app.isShown("Popup_UGUI_MyCard"));
}

// The game signs in by itself as a learner who turned the reminder off: the one before them is not reminded in
// their place, nor under their own name on this phone.
TEST_F(SharedPhone, TheReminderOfTheLearnerBeforeDoesNotComeInTheAccountThatTheGameSignedInByItselfNext) {
    app.signIn();
    app.tap("DailyGoalControl");
    app.tap("tg_TimeReminder");
    app.tap("bt_Save");
    app.waitUntilGone("Popup_UGUI_StudySetting");
    signOut(FirstAddress);
    signUp(SecondAddress);
    const QByteArray second = MyAccount::UserGUID();
    ASSERT_TRUE(reminder().body.contains(MyAccount::NickName()));
    UtilPlayerPrefs::SetString(UtilPlayerPrefs::Type::AccountID, FirstAddress, true);
    UtilPlayerPrefs::SetString(UtilPlayerPrefs::Type::Password, Util::GetMd5Hash(Password), true);
    lapseTheSessionIntoAnotherAccount(second, false);
    EXPECT_TRUE(reminder().title.isEmpty()) << reminder().body.toStdString();

    signOut();
    signInWith(SecondAddress);
    EXPECT_TRUE(reminder().body.contains(MyAccount::NickName())) << "the second learner's reminder comes again";
}

TEST_F(SharedPhone, TheLearnerSignedInBeforeAnUpdateKeepsTheReminderAndGuidesThatThePhoneKept) {
    using UtilPlayerPrefs::Type;
    app.signIn();
    PushNotificationManager::Instance().SetLearningTimeReminder({21, 30}, true);
    PushNotificationManager::Instance().SetLearningTimeReminder({21, 30}, false);
    // An earlier version kept the reminder, the guides seen and the exam played for the whole phone, under these names.
    Preferences::SetInt("OnLearningTimeReminder", UtilPlayerPrefs::GetIntWithAccount(Type::OnLearningTimeReminder));
    Preferences::SetString("LearningTime", UtilPlayerPrefs::GetStringWithAccount(Type::LearningTime));
    Preferences::SetInt("Guide_Course_InProgress", 1);
    Preferences::SetInt("PlayedExam", 1);
    UtilPlayerPrefs::DeleteKeyWithAccount(Type::OnLearningTimeReminder);
    UtilPlayerPrefs::DeleteKeyWithAccount(Type::LearningTime);
    ASSERT_TRUE(Preferences::Save());

    app.signIn(); // the updated game
    EXPECT_TRUE(reminder().title.isEmpty()) << "the learner had turned it off";
    EXPECT_EQ(UtilPlayerPrefs::GetIntWithAccount(Type::PlayedExam), 1);
    app.tap("DailyGoalControl");
    app.waitFor("Popup_UGUI_StudySetting");
    EXPECT_FALSE(app.isShown("go_TimeReminder_On"));
    app.tap("tg_TimeReminder");
    EXPECT_EQ(app.waitFor("HourController")->property("hour").toInt(), 9);
    EXPECT_EQ(app.find("MinController")->property("min").toInt(), 30);
    EXPECT_TRUE(app.find("tg_PM")->property("selected").toBool());
    app.screenshot("SharedPhoneReminderAfterAnUpdate");
    app.back();
    app.waitUntilGone("Popup_UGUI_StudySetting");
    openStartedCourses();
    app.step(2);
    EXPECT_FALSE(app.isShown("Popup_UGUI_TutorialTemplate")) << "the learner has heard it";
    signOut(FirstAddress);

    signUp(SecondAddress);
    EXPECT_TRUE(reminder().body.contains(MyAccount::NickName())) << "the next learner is reminded at first";
    EXPECT_EQ(UtilPlayerPrefs::GetIntWithAccount(Type::PlayedExam), 0);
    openStartedCourses();
    app.waitFor("Popup_UGUI_TutorialTemplate");
}

TEST_F(SharedPhone, ACardsPreviewOpensForEachLearnerWhoComesToIt) {
    const auto openTheNextCard = [this] {
        app.tap("Building/bt_Start");
        app.waitFor("Popup_ReadyLearning1");
        app.step(1);
    };
    // The seventh card has pages that tell what it teaches.
    signInAs(app, {.studied = 6});
    openTheNextCard();
    ASSERT_TRUE(app.isShown("Popup_UGUI_Preview"));
    passTheReadyPopupsPreview(app);
    signOut(FirstAddress);

    signUp(SecondAddress);
    for (int card = 1; card <= 6; ++card) {
        app.server.db().run("INSERT INTO user_cards (learner_id, course, card, attributes) SELECT id, ?, ?, 1 FROM "
                            "learners WHERE guid = ?",
                            ContentsType::EverydayLife, card, MyAccount::UserGUID());
    }
    signOut();
    signInWith(SecondAddress);
    openTheNextCard();
    EXPECT_TRUE(app.isShown("Popup_UGUI_Preview")) << "the second learner has not seen it";
    app.screenshot("SharedPhoneSecondLearnersPreview");
}

TEST_F(SharedPhone, ADeletedAccountLeavesNoRecordingOfItsVoiceOnThePhone) {
    signInAs(app, {.course = Course, .studied = Studied});
    const QString folder = DataFolder::filePath("recording/" + ObjectIdUtil::ToHexString(MyAccount::UserGUID()));
    waitForTheOpeningTalk();
    Popup_UGUI_MyCardPlayer& player = openPlayer();
    Microphone::Instance().useSamples(Voice::say("How do you like it here so far?"), Signal::SpeechRate);
    app.tap("bt_Record");
    app.waitUntil([&] { return player.property("hasRecording").toBool(); }, "the voice kept", 20);
    ASSERT_FALSE(QDir(folder).isEmpty());

    app.backToHome();
    openSettings(app, "tg_Account");
    app.tap("bt_RemoveAccount");
    app.tap("bt_Yes");
    app.tap("bt_Yes");
    app.waitUntil([&] { return app.server.count("MemberLeaveReq") == 1; }, "the account deleted");
    app.waitUntil([&] { return !QDir(folder).exists(); }, "the voice gone with the account");
}

TEST_F(SharedPhone, ADeletedAccountLeavesNoPhotoOfItsOwnOnThePhone) {
    app.signIn();
    const QString id = ObjectIdUtil::ToString(MyAccount::UserGUID());
    const auto photosKept = [&] {
        QStringList kept;
        for (QDirIterator entry(UtilPath::AssetDownloadCachedDirectory(), QDir::Files, QDirIterator::Subdirectories);
             entry.hasNext();)
            if (const QString path = entry.next(); path.contains(id))
                kept.append(entry.fileName());
        QFile versions(UtilPath::CacheVersionFilePath());
        if (versions.open(QIODevice::ReadOnly) && versions.readAll().contains(id.toUtf8()))
            kept.append("its entry in the cache's versions");
        return kept;
    };
    PhotoRegisterController::Instance().onSavePhoto = {};
    const QString file = app.dataFolder() + "/photo.png";
    QImage photo(300, 200, QImage::Format_RGB32);
    photo.fill(Qt::red);
    photo.save(file);
    app.tap("TopUI/portrait");
    app.tap("MyInfoPage/portrait");
    PhotoRegisterController::Instance().onPicked(QUrl::fromLocalFile(file));
    app.waitUntil([&] { return app.server.count("PhotoUploadNtf") == 1; }, "the photo sent", 5);
    QFile::remove(file);
    app.back();
    app.waitUntilGone("Popup_UGUI_MyInfo");
    ASSERT_FALSE(photosKept().isEmpty());

    openSettings(app, "tg_Account");
    app.tap("bt_RemoveAccount");
    app.tap("bt_Yes");
    app.tap("bt_Yes");
    app.waitUntil([&] { return app.server.count("MemberLeaveReq") == 1; }, "the account deleted");
    app.waitUntilTextShows("Let's get started!");
    EXPECT_EQ(photosKept(), QStringList()) << "the photo gone with the account";
}

} // namespace
