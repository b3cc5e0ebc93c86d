/*
 * Journeys through the settings popup and what hangs on it: the account and its password,
 * languages, volumes, quiet hours, the study reminder, notices, ad consent and the testers'
 * console. They play the game by the names and texts of its items and check the outcome on the
 * screen, in the game's own state and in the server's requests and database. The helpers that
 * several of them share are in SettingsScreens and in the functions above it. Request counts run
 * on through a journey, so an expected count includes what its earlier steps sent. Rows and
 * injected faults have to be in place before the sign-in or the tap that is to meet them.
 */
#include "account/settings/developer/Popup_Cheat.h"
#include "account/settings/notices/Popup_GDPR.h"
#include "account/settings/setup/Popup_Account.h"
#include "account/settings/support/Popup_UserFeedback.h"
#include "core/AppConfig.h"
#include "core/Util.h"
#include "core/WallClock.h"
#include "engine/Device.h"
#include "engine/LocalNotifications.h"
#include "engine/Preferences.h"
#include "engine/UtilPlayerPrefs.h"
#include "engine/speech/TextToSpeech.h"
#include "model/MyAccount.h"
#include "model/VersionInfo.h"
#include "net/NormalPacket.h"
#include "protocol/Login.h"
#include "protocol/User.h"
#include "server/Database.h"
#include "services/ads/AppLovinMaxManager.h"
#include "services/links/PushNotificationManager.h"
#include "support/Journey.h"
#include "support/JourneyHome.h"
#include "support/JourneyItems.h"
#include "support/JourneyLesson.h"
#include "support/Music.h"
#include "support/SoundLog.h"
#include "tables/BannedWordTable.h"
#include "tables/StringTable.h"
#include "ui/popup/PopupCreator.h"
#include "ui/sound/SoundController.h"
#include "ui/video/Popup_Streaming.h"
#include "ui/video/VideoPlayerToRawImage.h"

#include <QDirIterator>
#include <QGuiApplication>
#include <QQuickItem>
#include <QScopeGuard>
#include <QSignalSpy>

#include <algorithm>
#include <ctime>

namespace {

using namespace ThPacket::User;

const QString Address = "mia@example.com";
// Some journeys look for this text, and for its MD5 digest, in files and in the log. The search is
// for a plain substring, so a short or common word here would match unrelated files and fail the
// checks that expect none.
const QString Password = "sunny-day-42";

/// The files below a folder that hold the text. The owner-only credential store is the one place for a secret.
QStringList filesHolding(const QString& folder, const QString& text) {
    QStringList found;
    // Hidden files and subfolders are searched too, so a secret in a dot file counts. The result
    // holds bare file names without their folders, which is what the checks for credentials.json
    // compare with.
    for (QDirIterator entry(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); entry.hasNext();) {
        QFile file(entry.next());
        // The text is compared as UTF-8 bytes, so files of every kind can be searched, a database
        // included. A file that does not open is passed over.
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(text.toUtf8()))
            found.append(entry.fileName());
    }
    return found;
}

// True for a file that opens, is longer than 1000 bytes and begins with RIFF, the four bytes at
// the start of a WAV file. A path that leads nowhere gives false, and so does a file with little
// more than a header.
bool isSound(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) && file.size() > 1000 && file.read(4) == "RIFF";
}

/// Keeps what the game logs while it lives.
class LogRecorder {
public:
    // Qt takes a plain function as its message handler, which is why the text and the earlier
    // handler are static. The earlier handler is kept so that record() can pass messages on to it
    // and the destructor can put it back. Recorders must therefore not overlap: a second one would
    // store record() itself as the next handler, and the first message would call it without end.
    LogRecorder() { s_next = qInstallMessageHandler(&record); }
    ~LogRecorder() { qInstallMessageHandler(s_next); }

    // Nothing clears this, neither a new recorder nor the end of an old one. It can still be read
    // after the recorder is gone, and a later recorder in the same process adds to the same text.
    static inline QString s_text;

private:
    static void record(QtMsgType type, const QMessageLogContext& context, const QString& message) {
        s_text += message + '\n';
        s_next(type, context, message);
    }

    static inline QtMessageHandler s_next = nullptr;
};

// The fixture of the journeys below. Its helpers wait until the step that they take has had its
// effect, so a journey can go on to its next tap or check without a pause of its own.
class SettingsScreens : public Journey {
protected:
    // The quiet-hours journeys close the popup before they look for the notice of the new hours:
    // they expect one notice for a whole visit, however many taps changed the hours.
    void closeSettings() {
        app.back();
        app.waitUntilGone("Popup_UGUI_Settings");
    }

    // The count is the total since the journey began, not the number of new requests: a journey
    // that has caused one UserOptionReq waits for 2 to see the next. More than the count passes as
    // well, so a journey that allows no extra request has to compare the number itself.
    void waitForRequests(const QString& name, int count = 1) {
        app.waitUntil([&] { return app.server.count(name) >= count; }, name);
    }

    /// The do-not-disturb hours of the count-th notice of them, once it has come.
    std::pair<int, int> sentQuietHours(int count) {
        waitForRequests("ChangePushDoNotDisturbTimeNtf", count);
        // The wait above is also content with more notices than asked for. The equality catches
        // one too many, and makes sure that the last notice, read below, is the count-th.
        EXPECT_EQ(app.server.count("ChangePushDoNotDisturbTimeNtf"), count);
        const auto notice = app.server.last<ChangePushDoNotDisturbTimeNtf>();
        return {*notice.startDoNotDisturbHour, *notice.endDoNotDisturbHour};
    }

    /// Signs in and turns do-not-disturb on, whose hours the server then holds as these, from one o'clock to the other.
    void signInWithQuietHoursSavedAs(int start, int end) {
        app.signIn();
        openSettings(app);
        app.tap("tg_PushDoNotDisturb");
        // Turning the option on makes the game ask the server for the saved hours, and the wheels
        // are enabled once the answer is in. Waiting for both means that no answer from this visit
        // is still under way when the row is written below.
        waitForRequests("UserOptionReq");
        app.waitUntil([this] { return app.find("End")->isEnabled(); }, "the saved hours");
        closeSettings();
        // Written only after the popup has closed, so that the next visit is the first to read
        // these hours. That visit's question is the second UserOptionReq of the journey, which is
        // why callers wait for a count of 2.
        app.server.db().run("REPLACE INTO quiet_hours SELECT id, ?, ? FROM learners WHERE guid = ?", start, end,
                            MyAccount::UserGUID());
    }

    /// Turns an hour wheel, a step at a time, by tapping its neighbours.
    void turnWheel(const QString& picker, const QStringList& hours) {
        // The hours are the stops on the way, in order, and each must be on a cell of the wheel
        // when its turn comes: "08", "09" ends on nine. An hour that no cell shows is passed over
        // without a failure here, and comes to light in the hours that the server receives.
        for (const QString& hour : hours) {
            // The cells are fetched anew for each hour, since the tap before has turned the wheel
            // and its cells may show other hours by now.
            for (QQuickItem* cell : app.waitFor(picker + "/Hour")->childItems()) {
                if (cell->property("text") == hour) {
                    app.tap(cell);
                    break;
                }
            }
        }
    }

    // Needs the account page of the settings open, with its Link_Email row. It returns once the
    // popup has gone, and from then on the guest can sign out and come back with Address and
    // Password.
    void linkAddress() {
        app.tap("Link_Email/bt_Connect");
        app.type("id", Address);
        app.type("password", Password);
        app.type("confirm", Password);
        app.tap("bt_OK");
        app.waitUntilGone("Popup_CreateEmailAccount");
    }
};

// Follows one learner from guest to linked account, out and in again. The GUID taken at the start
// shows that both the sign-in by address and the restart lead to the same learner and not to a new
// one.
TEST_F(SettingsScreens, AGuestLinksAnAddressSignsOutAndComesBack) {
    // Declared before the first sign-in so that the whole journey is recorded, the typing of the
    // password included. The checks at the end read the text gathered here.
    const LogRecorder log;
    // The game stores and sends this digest in place of the password, so it opens the account just
    // as the password does and has to be looked for as well.
    const QString digest = Util::GetMd5Hash(Password);
    app.signIn();
    const QByteArray learner = MyAccount::UserGUID();
    openSettings(app, "tg_Account");
    app.waitFor("Link_Email");
    app.screenshot("Settings_Account");
    app.tap("bt_Logout");
    app.waitUntilTextShows("Link an account first");

    linkAddress();
    app.tap("bt_Logout");
    app.tap("bt_Yes");

    app.waitFor("Popup_Login");
    EXPECT_THAT(filesHolding(app.dataFolder(), digest), testing::IsEmpty()) << "signing out forgets it";
    // A refused sign-in must keep the popup open with its address filled in, so that only the
    // password has to be typed again, and must not let the learner through to home.
    signInByEmail(app, Address, "not-the-password-1");
    app.waitUntilTextShows("password is wrong");
    EXPECT_EQ(app.waitForText("Popup_CreateEmailAccount/id"), Address);
    EXPECT_FALSE(app.isShown("Building"));
    app.type("password", Password);
    app.tap("bt_OK");
    app.waitForHome();
    EXPECT_EQ(MyAccount::UserGUID(), learner);

    // Nothing is typed after the restart, so reaching home as the same learner shows that the
    // sign-in was stored.
    app.restart();
    app.waitForHome();
    EXPECT_EQ(MyAccount::UserGUID(), learner);

    // The game is quit before its files are read, so that whatever it writes on leaving is
    // searched too.
    app.quit();
    EXPECT_THAT(filesHolding(app.dataFolder(), Password), testing::IsEmpty());
    EXPECT_THAT(filesHolding(app.dataFolder(), digest), testing::ElementsAre(QString("credentials.json")));
    // Neither form may lie readable in the server's folder or turn up in the log. In the game's
    // own folder the digest is allowed in credentials.json alone, as checked above.
    for (const QString& secret : {Password, digest}) {
        EXPECT_THAT(filesHolding(app.server.dataFolder(), secret), testing::IsEmpty());
        EXPECT_FALSE(LogRecorder::s_text.contains(secret));
    }
}

TEST_F(SettingsScreens, AfterAMailedPasswordHomeAsksForANewOne) {
    app.signIn();
    openSettings(app, "tg_Account");
    linkAddress();
    app.quit();
    // Sets one bit among the learner's flags and leaves the others as they are. It is done while
    // the game is closed, so that the next sign-in is the one to bring the flag.
    app.server.db().run("UPDATE learners SET flags = flags | ?", 1 << int(UserInfoExFlag::NeedChangePasword));
    app.signIn();
    // No tap leads here: the popup for the new password has to open at home by itself, or typing
    // finds no field.
    app.type("password", "rainy-day-43");
    app.type("confirm", "rainy-day-43");
    app.screenshot("NewPassword");
    app.tap("bt_OK");
    app.waitUntilGone("Popup_CreateEmailAccount");
    const QString digest = Util::GetMd5Hash("rainy-day-43");
    EXPECT_EQ(*app.server.last<ChangePasswordNtf>().password, digest);

    // The second sign-in uses the stored new password and shows no popup, so the change must have
    // put the flag out as well.
    app.signIn();
    EXPECT_FALSE(app.isShown("Popup_CreateEmailAccount"));
    app.quit();
    EXPECT_THAT(filesHolding(app.dataFolder(), digest), testing::ElementsAre(QString("credentials.json")));
}

TEST_F(SettingsScreens, APasswordIsChangedAfterTheOldOneIsConfirmedOnAnotherDay) {
    app.signIn();
    openSettings(app, "tg_Account");
    linkAddress();
    app.quit();
    app.signIn();
    // What follows rests on this. The learner has come back without typing the password, so the
    // game has to ask for the old one before it takes a new one.
    ASSERT_NE(app.server.last<ThPacket::Login::AuthenticationReq>().loginType, LoginType::Email)
        << "not signed in by address";
    openSettings(app, "tg_Account");
    app.tap("Link_Email/bt_Connect");
    app.waitForShowing("Popup_CreateEmailAccount/id", Address);
    app.type("password", "not-the-password-1");
    app.tap("bt_OK");
    app.waitUntilTextShows(StringTable::GetString("create_invalid_password"));
    // The wrong password is cleared from the field, so the next attempt does not start with its
    // letters.
    EXPECT_EQ(JourneyDriver::textOf(app.find("password")), "");

    app.type("password", Password);
    app.screenshot("ConfirmPassword");
    app.tap("bt_OK");
    // The same popup goes on from the old password to the new one. The text is waited for because
    // the fields keep their names: typing too early would put the new password where the old one
    // is asked for.
    app.waitUntilTextShows(StringTable::GetString("reset_password"));
    app.type("password", "rainy-day-43");
    app.type("confirm", "rainy-day-43");
    app.tap("bt_OK");
    app.waitUntilGone("Popup_CreateEmailAccount");
    EXPECT_EQ(*app.server.last<ChangePasswordNtf>().password, Util::GetMd5Hash("rainy-day-43"));
}

TEST_F(SettingsScreens, ChangedPoliciesAreAgreedToOnce) {
    const QStringList korean{"--edition", "korean"};
    // The server and the game must be of the same edition, so this goes with the --edition
    // argument of every sign-in here. The notices are deleted next so that none opens over the
    // popup that this journey looks for.
    app.server.setEdition(LanguageType::Korean);
    app.server.db().run("DELETE FROM notices");
    app.signIn(korean);
    EXPECT_FALSE(app.isShown("Popup_Account"));
    auto& version = VersionInfo::Instance();
    // Puts a 9 in front of every version number in the stored policies: version 3 is stored as 93.
    // The stored text then differs from the server's, and the next sign-in has to ask for
    // agreement again.
    UtilPlayerPrefs::SetString(UtilPlayerPrefs::Type::PolicyInfo,
                               QString(version.PolicyInfos).replace("\"version\":", "\"version\":9"));
    app.signIn(korean);
    EXPECT_THAT(app.waitForText("bt_Nationality").toStdString(), testing::HasSubstr("(US)"));
    app.back(); // Offers only to leave the game.
    app.tap("bt_No");
    // The button for leaving was answered with No, and the popup is still there with its OK
    // disabled: going back is no way round the agreement.
    EXPECT_FALSE(app.waitFor("bt_Ok")->isEnabled());
    app.tap("tg_PolicyAll");
    app.screenshot("ChangedPolicies");
    app.tap("bt_Ok");
    app.waitUntilGone("Popup_Account");
    EXPECT_EQ(*app.server.last<ThPacket::Login::UserInfoCompleteReq>().countryCode, "US");

    // The same sign-in as before, now with the agreed versions stored, so the popup must stay
    // away.
    app.signIn(korean);
    EXPECT_FALSE(app.isShown("Popup_Account"));
    openSettings(app);
    app.tap("tg_GDPR");
    EXPECT_EQ(Preferences::GetInt("GDPR"), 1);
}

TEST_F(SettingsScreens, InKoreaEverythingSpeaksKorean) {
    // The answer to the question for the country has to be in place before the sign-in that asks
    // for it.
    app.server.replace("country/json", R"({"status": "success", "countryCode": "KR"})");
    app.server.db().run(
        "INSERT INTO notices (language, title, message) VALUES (0, '공지', '환영해요'), (1, 'News', 'Hi')");
    app.signIn();
    EXPECT_EQ(app.waitForText("tmp_Notice"), "환영해요");
    app.tap("bt_Confirm");
    chooseScreenLanguage(app, "한국어");

    openSettings(app);
    app.screenshot("Settings_Korean_Options");
    // Dragged well to the left so that the slider ends at its stop, where the volume is exactly 0
    // and not merely low.
    app.drag("sd_BGM", {-400, 0});
    EXPECT_EQ(MyAccount::GetBGMVolume(), 0);
    app.tap("tg_PushDoNotDisturb");
    app.tap("End/tg_AM");
    app.screenshot("Settings_Korean_QuietHours");
    app.tap("tg_GuestBookGMMessageHide");
    app.screenshot("Settings_Korean_Guestbook");
    app.tap("tg_Account");
    app.waitFor("Link_Kakao");
    EXPECT_FALSE(app.isShown("Link_Line"));
    app.screenshot("Settings_Korean_Account");
    app.tap("tg_CS");
    app.screenshot("Settings_Korean_Support");
    app.tap("bt_Facebook");
    const QString community = Device::Instance().record().openedUrls.value(0);
    // Cuts the server's own address off the page's, all but its last character, which stays as the
    // start of the path. With an address of 22 characters, mid(21) keeps everything from the 22nd
    // on. The page is then fetched directly from the server to read its text.
    EXPECT_TRUE(app.server.request(community.mid(app.server.url().size() - 1)).body.contains("커뮤니티"));
    app.tap("bt_ShowMailComposer");
    app.waitUntil([&] { return app.waitForText("t_PageText").contains("문의"); }, "the Korean page");
    EXPECT_EQ(app.server.count("/Korea/Inquiry.html"), 1);
    app.screenshot("Settings_Korean_Inquiry");
}

/// Music and effects turned off fall silent at once, stay so in the next run, and come back when turned up.
TEST_F(SettingsScreens, MusicAndEffectsTurnedOffStayOffUntilTurnedUp) {
    app.signIn();
    // Asked for anew at each use, because the game quits and starts again between the checks and a
    // pointer from the first run must not be used in the second.
    const auto music = [] { return &SoundController::Instance().bgmAudioSource(); };
    // A source can be playing and still be silent, when it is muted or its volume is 0, so all
    // three are needed. The assertion below makes sure that music was heard at first; without it
    // the checks for silence could pass for another reason.
    const auto isMusicHeard = [&] { return music()->isPlaying() && !music()->isMuted() && music()->volume() > 0; };
    ASSERT_TRUE(isMusicHeard());
    openSettings(app);
    app.drag("sd_BGM", {-400, 0});
    app.drag("sd_SFX", {-400, 0});
    EXPECT_FALSE(isMusicHeard()) << "at once";

    app.quit();
    app.signIn();
    EXPECT_FALSE(isMusicHeard()) << "in the next run";
    {
        // The log covers the opening of the settings alone, whose taps would click if effects were
        // on. Its scope ends before the music is turned up again.
        const SoundLog sounds;
        openSettings(app);
        EXPECT_EQ(sounds.names, QStringList()) << "not even the buttons' clicks";
    }
    app.drag("sd_BGM", {400, 0});
    ASSERT_GT(MyAccount::GetBGMVolume(), 0);
    EXPECT_TRUE(musicPlaysAt(MyAccount::GetBGMVolume()));
}

TEST_F(SettingsScreens, TheVoicesTurnedOffSilenceTheLessonsSpokenTextAndVideos) {
    signInAs(app, {.studied = 14}); // the next card comes with a lecture
    openSettings(app);
    app.tap("tg_TTS");
    // Spoken text has to be on here. Otherwise the empty record at the end would show only that
    // the option was off, and nothing about the volume of the voices.
    ASSERT_TRUE(MyAccount::EnableTTS());
    app.drag("sd_Native", {-400, 0});
    ASSERT_EQ(MyAccount::GetNativeVoice(), 0);
    closeSettings();

    app.tap("Building/bt_Start");
    app.waitFor("Popup_Streaming");
    const auto* lecture = qobject_cast<VideoPlayerToRawImage*>(Popup_Streaming::Instance()->video());
    // The cast gives null if the popup plays its video with another type. The assertion ends the
    // journey there, before the pointer is used.
    ASSERT_TRUE(lecture);
    EXPECT_EQ(lecture->player.volume(), 0);
    app.tapAt({540, 400}); // brings up its controls
    app.tap("bt_Exit");
    app.tapText("Yes");
    app.waitUntilGone("Popup_Streaming");

    passTheReadyPopupsPreview(app);
    app.tap("Popup_ReadyLearning1/bt_Start");
    waitForQuestion(app);
    // Tapping a piece is what would have it spoken. The row is checked first, so that the silence
    // is that of a tap that did arrive.
    tapPiece(app, "Can I try on");
    EXPECT_EQ(shownRow(app).value(0), "Can I try on");
    EXPECT_TRUE(TextToSpeech::Instance().record().isEmpty());
}

TEST_F(SettingsScreens, TheWelcomeSpeaksTheScreensLanguageWhereTheCountryDoesNotTellIt) {
    // The Korean edition does not ask for the country, and this learner has chosen no language yet.
    const QStringList korean{"--edition", "korean"};
    // The preference can be set only while a game runs, and has to be there before the first
    // sign-in, so the game is launched once without signing in. Both starts are given the same
    // edition.
    app.launchBare(korean);
    UtilPlayerPrefs::SetUILanguageType(LanguageType::Japanese);
    app.signIn(korean);
    // The expected text is read from the server's own notice for Japanese, so a change in its
    // wording does not break this check.
    EXPECT_EQ(
        app.waitForText("tmp_Notice"),
        *app.server.db().value<QString>("SELECT message FROM notices WHERE language = ?", LanguageType::Japanese));
    app.screenshot("Notice_Welcome_ja");
}

TEST_F(SettingsScreens, WithdrawalAsksTwiceAndRemovesTheAccount) {
    app.signIn();
    const QByteArray learner = MyAccount::UserGUID();
    const auto exists = [&] { return app.server.db().exists("SELECT 1 FROM learners WHERE guid = ?", learner); };
    openSettings(app, "tg_Account");
    // Both rounds pass the first question with Yes and differ at the second. The check that opens
    // each round sees the account before the first, and before the second shows that No has kept
    // it.
    for (const QString answer : {"bt_No", "bt_Yes"}) {
        EXPECT_TRUE(exists());
        app.tap("bt_RemoveAccount");
        app.tap("bt_Yes");
        app.waitUntilTextShows("cannot be undone");
        app.tap(answer);
    }
    app.waitUntilGone("Building");
    EXPECT_FALSE(exists());
    EXPECT_EQ(app.server.count("MemberLeaveReq"), 1);
}

// The server takes the withdrawal and stops before its answer goes out; once it is back, the game's try again is
// answered as the withdrawal that it was, and the game goes to its start as after any withdrawal, making no account.
// Home's question for news, asked as the game comes back to the front while that try is held at the server, meets the
// session that went with the account: it is let go, and the game does not sign in again with the guest's stored keys.
TEST_F(SettingsScreens, AWithdrawalWhoseAnswerTheServerLostEndsAtTheStartWithNoNewAccount) {
    app.signIn();
    const QByteArray learner = MyAccount::UserGUID();
    const auto learners = [&] { return *app.server.db().value<int>("SELECT count(*) FROM learners"); };
    const int before = learners();
    openSettings(app, "tg_Account");
    // The first server dies once it has taken the withdrawal and before it answers. The one that
    // replaces it holds the repeated request for 60 seconds, which leaves time for the steps below
    // while the withdrawal is still open.
    app.server.reviveWhenKilled({{"MemberLeaveReq", {.delayMs = 60'000}}});
    app.server.inject("MemberLeaveReq", {.dies = TestServer::Death::BeforeAnswer});
    // A spy records only what is emitted after it was made, so it has to exist before home's
    // question for news can be settled.
    QSignalSpy settled(&NormalPacket::Instance(), &NormalPacket::settled);
    app.whileServerHolds([&] {
        app.tap("bt_RemoveAccount");
        app.tap("bt_Yes");
        app.waitUntilTextShows("cannot be undone");
        app.tap("bt_Yes");
        app.waitUntil([&] { return app.server.revivals() == 1 && app.server.count("MemberLeaveReq") == 1; },
                      "the withdrawal sent again to the server come back", 15);
        // Asked again meanwhile, the game sends no second withdrawal, which the server would refuse for the session
        // gone.
        app.tap("bt_RemoveAccount");
        app.waitUntilTextShows("still being deleted");
        app.screenshot("WithdrawalUnderWay");
        EXPECT_FALSE(app.showsText("Delete your account?"));
        // The signals are emitted by hand, as they would come when the game leaves the screen and
        // returns. The short step between them lets the game deal with the first before the second
        // arrives.
        emit qGuiApp->applicationStateChanged(Qt::ApplicationSuspended);
        app.step(0.1);
        emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
        app.waitUntil(
            [&] {
                // Looks for the id of the first ChangedInfoReq among the settled requests. That
                // the server has received it is not enough: the game must have had the outcome
                // before the check below can tell whether it went off to sign in again.
                const QByteArrayList asked = app.server.requestIds("ChangedInfoReq");
                return !asked.isEmpty() &&
                       std::ranges::any_of(settled, [&](const auto& args) { return args[0] == asked.first(); });
            },
            "home's question for news answered", 4);
        // A sign-in would have closed the settings at once, and may be done before the withdrawal's answer is back.
        EXPECT_TRUE(app.isShown("bt_RemoveAccount")) << "the game went to sign in again";
    });
    app.waitUntilTextShows("Let's get started!");
    app.step(5);
    app.screenshot("WithdrawalAnswerLost");
    EXPECT_FALSE(app.isShown("Building"));
    EXPECT_EQ(app.server.count("MemberLeaveReq"), 1);
    // A count as high as before would mean that a new guest had taken the place of the deleted
    // learner, so the number is checked as well as the GUID.
    EXPECT_EQ(learners(), before - 1) << "the account is gone, and none was made in its place";
    EXPECT_FALSE(app.server.db().exists("SELECT 1 FROM learners WHERE guid = ?", learner));
    EXPECT_TRUE(MyAccount::UserGUID().isEmpty());
}

TEST_F(SettingsScreens, QuietHoursReachTheServerAsHoursOfTheDay) {
    app.signIn();
    openSettings(app);
    app.screenshot("Settings_Options");
    app.tap("tg_PushDoNotDisturb");
    waitForRequests("UserOptionReq");
    app.tap("Start/tg_PM");
    turnWheel("End", {"08", "09"});
    app.screenshot("Settings_QuietHours");
    closeSettings();
    // The wheels show twelve hours with a choice of AM or PM, and the server gets 0 to 23. Start
    // stands at ten and is turned to PM, which makes 22; End is turned to nine in the morning and
    // stays 9.
    EXPECT_EQ(sentQuietHours(1), std::pair(22, 9));

    openSettings(app);
    waitForRequests("UserOptionReq", 2);
    app.tap("End/tg_PM");
    turnWheel("End", {"10", "11", "12"});
    app.tap("Start/tg_AM");
    turnWheel("Start", {"11", "12"});
    closeSettings();
    // The two twelves are the special cases: 12 AM is sent as 0 and 12 PM as 12. Adding twelve for
    // every PM would give 24 for the end, and leaving every AM hour as it is would give 12 for the
    // start.
    EXPECT_EQ(sentQuietHours(2), std::pair(0, 12));
}

TEST_F(SettingsScreens, QuietHoursTakeNoChoiceUntilTheSavedOnesHaveCome) {
    // The saved hours, 23 and 6, fall in different halves of the day, so both the hour and the AM
    // or PM of each wheel can be told from a value that was merely left over.
    signInWithQuietHoursSavedAs(23, 6);

    const auto isPm = [this](const QString& end) { return app.find(end + "/tg_PM")->property("selected").toBool(); };
    app.whileHeld(
        "UserOptionReq",
        [&] {
            openSettings(app);
            waitForRequests("UserOptionReq", 2);
            // The item is scrolled into view and given time to settle, because the tap below goes
            // to the place where the item is and not to its name.
            QQuickItem* pm = app.waitFor("End/tg_PM");
            JourneyItems::scrollTo(pm);
            app.step(0.5);
            EXPECT_EQ(app.hindrance("End/tg_PM"), "it is disabled");
            app.screenshot("Settings_QuietHoursLoading");
            app.tapAtCentreOf(pm);
            app.step(0.5);
            EXPECT_FALSE(isPm("End")) << "a choice taken before the saved hours came";
        },
        JourneyDriver::Held::Answer);
    app.waitUntil([this] { return app.find("End")->isEnabled(); }, "the saved hours");
    // The saved 23 has to appear as eleven with PM chosen and the saved 6 as six with AM. The tap
    // on End's PM below then makes 6 into 18, and the notice carries 23 and 18.
    EXPECT_EQ(app.find("Start/Hour")->property("hour").toInt(), 11);
    EXPECT_TRUE(isPm("Start"));
    EXPECT_EQ(app.find("End/Hour")->property("hour").toInt(), 6);
    EXPECT_FALSE(isPm("End"));

    app.tap("End/tg_PM");
    closeSettings();
    EXPECT_EQ(sentQuietHours(1), std::pair(23, 18)) << "the first notice of them: none went before";
}

// Switched off and on again while the saved hours are on their way, do-not-disturb asks for them twice; the first
// answer comes last.
TEST_F(SettingsScreens, QuietHoursTakeOnlyTheLastAnswerOfTheSavedOnes) {
    signInWithQuietHoursSavedAs(23, 6);

    app.whileHeld(
        "UserOptionReq",
        [&] {
            openSettings(app);
            // Opening the settings asks for the hours with the option already on, and that answer
            // is held back. Turning the option off and on asks a second time, and the wheels open
            // on that answer while the first is still on its way.
            waitForRequests("UserOptionReq", 2);
            app.tap("tg_PushDoNotDisturb");
            app.tap("tg_PushDoNotDisturb");
            app.waitUntil([this] { return app.find("End")->isEnabled(); }, "the answer to the second ask");
            QQuickItem* pm = app.find("End/tg_PM");
            JourneyItems::scrollTo(pm);
            app.step(0.5);
            app.tapAtCentreOf(pm);
        },
        JourneyDriver::Held::Answer);
    // Gives the first answer, released by now, time to arrive. Were it taken, it would put six in
    // the morning back over the PM just chosen, and the notice would say 6 instead of 18.
    app.step(1);
    EXPECT_TRUE(app.find("End/tg_PM")->property("selected").toBool()) << "the first answer, come last, undoes nothing";
    closeSettings();
    EXPECT_EQ(sentQuietHours(1), std::pair(23, 18));
}

TEST_F(SettingsScreens, TurningAnHourWheelTicksOnlyWhileHapticsAreOn) {
    app.signIn();
    openSettings(app);
    app.tap("tg_PushDoNotDisturb");
    waitForRequests("UserOptionReq");
    // The device counts its ticks in one running total, so the ticks of a turn are the difference
    // between before and after. The second in between lets the wheel come to rest, since it may go
    // on turning after the drag.
    const auto ticksOfATurn = [this] {
        const int before = Device::Instance().record().haptics;
        app.drag("End/Hour", {0, -260});
        app.step(1);
        return Device::Instance().record().haptics - before;
    };
    // Read and not assumed, so the journey holds whichever way the option starts: the first turn
    // must agree with it and the second must do the opposite.
    const bool startsOn = MyAccount::EnableHaptic();
    EXPECT_EQ(ticksOfATurn() > 0, startsOn);
    app.tap("tg_StudyButtonHaptic");
    ASSERT_NE(MyAccount::EnableHaptic(), startsOn);
    EXPECT_EQ(ticksOfATurn() > 0, !startsOn);
}

TEST_F(SettingsScreens, SwitchingPushOffKeepsTheOptionsBelowIt) {
    app.signIn();
    openSettings(app);
    const auto soundShowsOn = [this] { return app.waitFor("tg_PushMessageSound")->property("on").toBool(); };
    // With push messages off, the sound option below them shows off, but its own setting must
    // survive and show on again when they return.
    app.tap("tg_PushMessage");
    EXPECT_FALSE(soundShowsOn());
    app.tap("tg_PushMessage");
    EXPECT_TRUE(soundShowsOn());
    app.drag("sd_Loading", {240, 0});
    EXPECT_FLOAT_EQ(MyAccount::GetPopupWordTime(), 1.2f);
    app.screenshot("Settings_Functions");
    waitForRequests("ChangeUserOptionNtf", 2);
    // Two taps, two notices, both about push messages themselves. A notice about the sound would
    // mean that its greyed state had been sent to the server as the learner's own choice.
    for (const auto& notice : app.server.received<ChangeUserOptionNtf>())
        EXPECT_EQ(*notice.type, UserOptionFlag::PushMessage);
}

TEST_F(SettingsScreens, WithPushMessagesOffTheStudyReminderDoesNotComeAndWithTheirSoundOffItIsSilent) {
    app.signIn();
    // Read anew each time: the run that quits takes its schedule keeper with it.
    const auto scheduled = [] { return LocalNotifications::Instance().scheduled(); };
    // The reminder has to be there at first, or its absence further down would prove nothing.
    ASSERT_TRUE(scheduled().contains(ReservedPush::ReapeatPushID));
    openSettings(app);
    app.tap("tg_PushMessage");
    EXPECT_FALSE(scheduled().contains(ReservedPush::ReapeatPushID)) << "at once";
    app.quit();
    app.signIn();
    EXPECT_FALSE(scheduled().contains(ReservedPush::ReapeatPushID)) << "nor after a restart";

    openSettings(app);
    app.tap("tg_PushMessage");
    ASSERT_TRUE(scheduled().contains(ReservedPush::ReapeatPushID));
    EXPECT_FALSE(scheduled().first().soundName.isEmpty());
    app.tap("tg_PushMessageSound");
    // The name and the file are both checked, since a notification carries its sound in both and
    // either one left behind could still be played.
    EXPECT_EQ(scheduled().first().soundName, "");
    EXPECT_EQ(scheduled().first().soundFile, "");
}

TEST_F(SettingsScreens, PushSoundSwitchedOffOnAnotherPhoneSilencesTheReminderHere) {
    app.signIn();
    const auto reminder = [] { return LocalNotifications::Instance().scheduled().value(ReservedPush::ReapeatPushID); };
    ASSERT_FALSE(reminder().soundName.isEmpty());
    const QByteArray learner = MyAccount::UserGUID();
    app.quit();
    // Clears the one bit of the sound option and keeps the rest: with options 1110 and the bit
    // 0100, the mask 1011 leaves 1010. It is done between two runs, so this game can learn of it
    // only by signing in.
    app.server.db().run("UPDATE learners SET options = options & ? WHERE guid = ?",
                        ~(1U << quint32(UserOptionFlag::PushMessageSound)), learner);
    app.signIn();
    EXPECT_EQ(reminder().soundName, "");
    EXPECT_EQ(WallClock::toLocal(reminder().time).time(), PushNotificationManager::LearningTime()) << "at its time";
}

TEST_F(SettingsScreens, WithPushMessagesOffTheStudySettingsSayTheReminderWaitsForThem) {
    app.signIn();
    const auto openStudySettings = [this] {
        app.tap("DailyGoalControl");
        app.waitFor("go_TimeReminder_On");
    };
    openStudySettings();
    EXPECT_FALSE(app.isShown("tmp_ReminderWaitsForPush")) << "with push messages on";
    app.back();
    app.waitUntilGone("Popup_UGUI_StudySetting");
    openSettings(app);
    app.tap("tg_PushMessage");
    closeSettings();

    for (const auto& [language, name] :
         {std::pair{LanguageType::English, "English"}, std::pair{LanguageType::Korean, "Korean"},
          std::pair{LanguageType::Japanese, "Japanese"}}) {
        SCOPED_TRACE(name);
        // The game already runs in English after the sign-in, so only the other two languages need
        // a new launch.
        if (language != LanguageType::English)
            app.relaunchIn(language);
        openStudySettings();
        EXPECT_TRUE(app.isShown("tmp_ReminderWaitsForPush"));
        app.screenshot(QString("StudySettingWithPushOff") + name);
        app.back();
        app.waitUntilGone("Popup_UGUI_StudySetting");
    }
    openStudySettings();
    // The hint needs both conditions, push messages off and the reminder on. Push messages are
    // still off here, so turning the reminder off must be enough to hide it.
    app.tap("tg_TimeReminder");
    EXPECT_FALSE(app.isShown("tmp_ReminderWaitsForPush")) << "with the reminder off";
}

TEST_F(SettingsScreens, TheStudySettingsWriteTheirMinutesInTheScreensLanguage) {
    app.signIn();
    for (const auto& [language, name, shortest, longest] :
         {std::tuple{LanguageType::English, "English", "5 min", "60 min"},
          {LanguageType::Korean, "Korean", "5분", "60분"},
          {LanguageType::Japanese, "Japanese", "5分", "60分"}}) {
        SCOPED_TRACE(name);
        if (language != LanguageType::English)
            app.relaunchIn(language);
        app.tap("DailyGoalControl");
        EXPECT_EQ(app.waitForText("tmp_MinTime"), QString(shortest));
        EXPECT_EQ(app.waitForText("tmp_MaxTime"), QString(longest));
        // Drops the first character, the digit 5, and keeps the unit: "5 min" gives " min" and
        // "5분" gives "분". This works as long as the shortest time has a single digit.
        const QString unit = QString(shortest).mid(1);
        EXPECT_TRUE(app.waitForText("tmp_CurTime").endsWith(unit)) << app.waitForText("tmp_CurTime");
        app.screenshot(QString("StudySetting") + name);
        app.back();
        app.waitUntilGone("Popup_UGUI_StudySetting");
    }
}

TEST_F(SettingsScreens, ASwitchWhoseFirstTryFailsIsNotPutBackOverTheTurnAfterIt) {
    app.signIn();
    openSettings(app);
    const auto isOn = [this] { return app.waitFor("tg_PushMessage")->property("on").toBool(); };
    const bool startsOn = isOn();
    // Meant for the first of the two taps below. The second tap turns the switch back to where it
    // was, so sending the first again would leave the server with the opposite of what the screen
    // shows.
    app.server.inject("ChangeUserOptionNtf", {.refuses = true});
    app.tap("tg_PushMessage");
    app.step(1);
    app.tap("tg_PushMessage");
    ASSERT_EQ(isOn(), startsOn);
    // Long enough for the first to be sent again, were it to be.
    app.step(7);
    const auto options =
        app.server.db().value<quint32>("SELECT options FROM learners WHERE guid = ?", MyAccount::UserGUID());
    EXPECT_EQ((*options & (1U << quint32(UserOptionFlag::PushMessage))) != 0, startsOn);
    // One request for each tap. A third would be the first sent again, even if the option happened
    // to end up right.
    EXPECT_EQ(app.server.count("ChangeUserOptionNtf"), 2);
}

TEST_F(SettingsScreens, ChoosingJapaneseTurnsTheInterfaceJapaneseForGood) {
    app.signIn();
    openSettings(app);
    app.tap("bt_UILanguage");
    app.tapText("日本語");
    EXPECT_EQ(app.findAll("tg_Language").size(), 13);
    app.tap("bt_Confirm");
    app.waitUntilGone("Popup_UGUI_Settings");
    // A second question for home's data means that home was built anew in the chosen language, not
    // merely shown again from behind the settings.
    waitForRequests("BuildingInfoReq", 2);
    app.waitForHome();
    app.waitUntilTextShows("コース");

    app.quit();
    app.signIn();
    openSettings(app);
    EXPECT_EQ(app.waitForText("tg_Account"), "アカウント");
    app.screenshot("Settings_Japanese");
}

TEST_F(SettingsScreens, TheStudyReminderSpeaksTheNewScreenLanguageFromThenOn) {
    app.signIn();
    const auto reminder = [] { return LocalNotifications::Instance().scheduled().value(ReservedPush::ReapeatPushID); };
    // A copy, taken while the game speaks English. The reminder is scheduled anew for the new
    // language, and the comparisons below need the earlier one.
    const LocalNotifications::Notification english = reminder();
    ASSERT_TRUE(english.body.contains(MyAccount::NickName()));
    EXPECT_TRUE(english.soundFile.endsWith("lumora.wav")) << english.soundFile;
    EXPECT_TRUE(isSound(english.soundFile));

    chooseScreenLanguage(app, "한국어");
    const auto speaksKorean = [&] {
        const LocalNotifications::Notification korean = reminder();
        EXPECT_TRUE(korean.title.contains(StringTable::GetString("learning_time_reminder"))) << korean.title;
        EXPECT_NE(korean.title, english.title);
        EXPECT_NE(korean.body, english.body);
        EXPECT_TRUE(korean.body.contains(MyAccount::NickName()));
        // Title, body and sound must change together, while the time may differ by a minute at
        // most. The same checks run once more after a restart, where the reminder could have
        // fallen back to the first language.
        EXPECT_EQ(korean.soundName, "give_and_take");
        EXPECT_TRUE(korean.soundFile.endsWith("give_and_take.wav")) << korean.soundFile;
        EXPECT_TRUE(isSound(korean.soundFile)) << "the device can play the reminder's own sound";
        EXPECT_LE(std::abs(korean.time.secsTo(english.time)), 60) << "at the same time of day";
    };
    speaksKorean();
    app.quit();
    app.signIn();
    speaksKorean();
}

// The learner picks half past two at night on the day that the clocks skip it. That night it comes as long after
// midnight as half past two would, and on every day after at half past two, which the settings still show. The zone is
// the one the device is set to, or one the game is told of.
TEST_F(SettingsScreens, AReminderSetOnTheDayTheClocksSkipItsTimeComesAtThatTimeOnTheDaysAfter) {
    const QTimeZone newYork("America/New_York");
    const QByteArray deviceZone = qgetenv("TZ");
    // The time zone belongs to the whole process, so it is put back however the journey ends,
    // after a failed assertion as well. Otherwise the journeys that follow would run in another
    // zone. The C library takes up a changed TZ when tzset() is called.
    const auto backToTheDevicesZone = qScopeGuard([&] {
        qputenv("TZ", deviceZone);
        tzset();
    });
    for (const bool isToldTheZone : {false, true}) {
        SCOPED_TRACE(isToldTheZone ? "a zone the game is told of" : "the device's zone");
        // In the second round the device is set to UTC, so New York's time can come only from the
        // zone that the game is told of. A part of the game that still went by the device's zone
        // would be hours off.
        qputenv("TZ", isToldTheZone ? "UTC" : "America/New_York");
        tzset();
        const auto setClock = [&](const QDateTime& time) {
            if (isToldTheZone)
                WallClock::setTimeZone(newYork);
            WallClock::set(time);
            // Game and server must agree on the time here, since the new week and its report
            // depend on the date.
            app.server.setClock(time);
        };
        setClock(QDateTime(QDate(2027, 3, 14), QTime(1, 35), newYork)); // summer time begins at two
        app.signIn();
        app.tap("DailyGoalControl");
        app.waitFor("go_TimeReminder_On"); // on from the first sign-in, at a minute before it
        ASSERT_TRUE(app.find("tg_AM")->property("selected").toBool());
        ASSERT_EQ(app.find("MinController")->property("min").toInt(), 30);
        // The minutes stand at 30 and AM is chosen already, as just asserted, so tapping the hour
        // alone sets half past two at night.
        app.tapText("02");
        app.tap("bt_Save");
        app.waitUntilGone("Popup_UGUI_StudySetting");

        // Checks when the reminder is due next, then moves the clock to that moment and lets it
        // come. A following call therefore sees the day after, which shows that the reminder
        // repeats. The tray is cleared each time, so that one notification in it is always the new
        // one.
        const auto comesNextAt = [&](QDate day, QTime time) {
            auto& notifications = LocalNotifications::Instance();
            const QDateTime next = notifications.scheduled().value(ReservedPush::ReapeatPushID).time;
            // Both times are written out in New York's zone, so a difference shows as a readable
            // hour and does not depend on the zone that the device is set to.
            EXPECT_EQ(next.toTimeZone(newYork).toString(Qt::ISODate),
                      QDateTime(day, time, newYork).toString(Qt::ISODate));
            WallClock::set(next);
            notifications.showDue();
            EXPECT_EQ(notifications.tray().size(), 1);
            notifications.clearTray();
        };
        // On this night the clocks go from 2:00 to 3:00. Two and a half hours after midnight is
        // 7:30 UTC, which the clocks call 3:30. The next day has its half past two again, so a
        // 3:30 there would mean that the shifted time had been kept.
        comesNextAt({2027, 3, 14}, {3, 30});
        comesNextAt({2027, 3, 15}, {2, 30});
        app.quit();
        // At noon that day's reminder has passed, so the new run has to schedule the one for the
        // 16th. It must work it out from the 2:30 that the learner chose and not from the shifted
        // first night.
        setClock(QDateTime(QDate(2027, 3, 15), QTime(12, 0), newYork));
        app.signIn();
        comesNextAt({2027, 3, 16}, {2, 30});
        comesNextAt({2027, 3, 17}, {2, 30});

        app.closeFriendsNews();
        // Monday began a new week. The second run is not told of it again: the first run told the learner of that
        // week, and a clock set back to the Sunday before tells of none.
        if (!isToldTheZone)
            app.closeWeeklyReport();
        app.tap("DailyGoalControl");
        EXPECT_EQ(app.waitFor("HourController")->property("hour").toInt(), 2);
        EXPECT_EQ(app.find("MinController")->property("min").toInt(), 30);
        EXPECT_TRUE(app.find("tg_AM")->property("selected").toBool());
        app.screenshot("StudyReminderAfterTheClocksSkipIt");
        app.quit();
    }
}

TEST_F(SettingsScreens, TheNoticesAreAskedForAgainInTheNewScreenLanguageButDoNotOpenAgain) {
    app.server.db().run(
        "INSERT INTO notices (language, title, message) VALUES (1, 'News', 'Hi'), (2, 'お知らせ', 'やあ')");
    app.signIn();
    EXPECT_EQ(app.waitForText("tmp_Notice"), "Hi");
    app.tap("bt_Confirm");
    app.waitUntilGone("Popup_UGUI_InAppNotice");

    chooseScreenLanguage(app, "日本語");
    // A second in which the notice could open by itself. After that only the button may open it,
    // and it must show the Japanese text, so the notices were fetched again without being shown.
    app.step(1);
    EXPECT_FALSE(app.isShown("Popup_UGUI_InAppNotice"));
    app.tap("bt_Notice");
    EXPECT_EQ(app.waitForText("tmp_Notice"), "やあ");
    app.screenshot("Notice_AfterJapanese");
}

TEST_F(SettingsScreens, AnotherCourseLanguageSignsInAgain) {
    app.signIn();
    openSettings(app);
    app.tap("bt_ContentsLanguage");
    app.tapText("Español (Latin)");
    EXPECT_EQ(app.findAll("tg_Language").size(), 12) << "English is what is learned";
    app.tap("bt_Confirm");
    // The second request shows that the game has signed in again, which the new course language
    // calls for, before home is waited for.
    waitForRequests("AccountDataReq", 2);
    app.waitForHome();
    EXPECT_EQ(*MyAccount::AccountData()->contentsLanguageType, LanguageType::Spanish);
}

TEST_F(SettingsScreens, AnInquiryOpensAMailThatNamesTheAccount) {
    app.signIn();
    openSettings(app, "tg_CS");
    app.screenshot("Settings_Support");
    EXPECT_FALSE(app.isShown("bt_Blog"));
    app.tap("bt_ShowMailComposer");
    app.waitFor("WebView");
    app.tap("bt_Inquiry");
    const QString mail = Device::Instance().record().openedUrls.value(0);
    // The mail has to tell the support who is writing, so the learner's nickname is looked for in
    // the address that opens the mail program.
    EXPECT_TRUE(mail.startsWith("mailto:") && mail.contains(MyAccount::NickName())) << qPrintable(mail);
    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive); // Back from the mail program's window.
    app.waitUntilTextShows("we will answer");
    app.waitUntilGone("Popup_UGUI_Inquiry");
}

TEST_F(SettingsScreens, WithoutABrowserOrAMailAppEachHelpPageOffersItsAddressToCopy) {
    app.signIn();
    // From here on the device opens no address, so every button below has to fall back on offering
    // its address in a message box.
    Device::Instance().setOpensUrls(false);
    // Taps the button, reads the address that the message box offers, accepts, and checks that
    // exactly this text is on the clipboard. The address is returned so that the caller can look
    // at where it leads.
    const auto expectOffer = [this](const QString& button, const QString& screenshot = {}) {
        SCOPED_TRACE(button.toStdString());
        app.tap(button);
        const QString address = app.waitForText("Popup_UGUI_MessageBox/tmp_Description");
        if (!screenshot.isEmpty())
            app.screenshot(screenshot);
        app.tap("Popup_UGUI_MessageBox/bt_Yes");
        app.waitUntilTextShows("Copied.");
        EXPECT_EQ(Device::Instance().clipboardText(), address);
        return address;
    };
    const auto expectServed = [this](const QString& page) {
        // The cut leaves the path on the server, starting with the last character of the server's
        // address. Status 200 shows that the copied address leads to a page that exists.
        EXPECT_EQ(app.server.request(page.mid(app.server.url().size() - 1)).status, 200) << qPrintable(page);
    };

    app.tap("bt_FloatingPlusButton");
    expectServed(expectOffer("bt_FAQ", "MessageBox_NoBrowser"));
    openSettings(app, "tg_CS");
    for (const QString& button : {"bt_FAQ", "bt_Terms", "bt_Privacy", "bt_Policy"})
        expectServed(expectOffer("Popup_UGUI_Settings/" + button));

    app.tap("bt_ShowMailComposer");
    app.waitFor("WebView");
    EXPECT_EQ(expectOffer("bt_Inquiry", "MessageBox_NoMailApp"), VersionInfo::Instance().appConfig.contactEmail);
    // Coming back to the front is what brings the thanks after a mail was opened. Here none was,
    // so the same signal must leave the popup open and say nothing.
    emit qGuiApp->applicationStateChanged(Qt::ApplicationActive);
    app.step(1);
    EXPECT_FALSE(app.showsText("we will answer")) << "no mail was written";
    EXPECT_TRUE(app.isShown("Popup_UGUI_Inquiry"));
    EXPECT_THAT(Device::Instance().record().openedUrls, testing::IsEmpty());
}

TEST_F(SettingsScreens, ACourseIsRatedOnce) {
    app.signIn();
    AppConfig::Instance().CountryType = CountryType::Korea;
    Popup_UserFeedback::CreateCourseUserFeedback();
    EXPECT_FALSE(app.waitFor("bt_Submit")->isEnabled());
    app.tap("bt_Star4");
    app.type("i_Feedback", "More \"owls\"");
    // More, a space and "owls" with its two quotation marks: 4 + 1 + 6 = 11. The quotation marks
    // are there for the JSON below, where they must be escaped once.
    EXPECT_EQ(app.waitForText("t_Count"), "11/100");
    app.screenshot("Feedback");
    app.tap("bt_Submit");
    waitForRequests("UserDataCollectionNtf2");
    const auto record = app.server.last<UserDataCollectionNtf2>();
    EXPECT_EQ(*record.key, "FeedbackCourse");
    EXPECT_EQ(*record.jsonData, R"({"stars_0":4,"feedback_0":"More \"owls\""})");

    // A second call after the rating. The count below stays at the one request of the first call,
    // so the game knows without asking the server that this course has been rated.
    Popup_UserFeedback::CreateCourseUserFeedback();
    app.step(1);
    EXPECT_EQ(app.server.count("CommonFlagValueReq"), 1);
}

TEST_F(SettingsScreens, SetUpNeedsAnApprovedNicknameAndBothAgreements) {
    app.signIn();
    // Another learner takes this nickname beforehand, so that one of the names tried below meets
    // the verdict that it is taken.
    TestClient::guest(app.server, "other").call(ThPacket::Login::UserInfoCompleteReq{.nickname = "Nilo"});
    auto* popup = PopupCreator::CreatePopup<Popup_Account>();
    popup->Init(Popup_Account::Type::CreateAccount, true, true, false, false, true, false);
    // All policies are agreed to first, so only the nickname can keep the popup from being
    // completed in the loop below.
    app.tap("tg_PolicyAll");
    for (const auto& [nickname, verdict] :
         {std::pair("M", "at least 2"), {"ab_c", "only letters"}, {"Nilo", "is taken"}, {"Mia", "great nickname"}}) {
        // Checked before each name is typed, and so after the verdict on the one before: the names
        // refused must not count as approved. The last of the four is approved and leaves the
        // popup in the state that the edit below starts from.
        EXPECT_FALSE(popup->IsCompleted());
        app.type("i_NickName", nickname);
        app.waitUntilTextShows(verdict);
    }
    // Called directly and checked at once, before an answer could come, so it is the edit itself
    // that must take the approval away.
    popup->OnChangeInputNickName("Nilo");
    EXPECT_FALSE(popup->IsCompleted()) << "an edit withdraws the approval";

    app.type("i_NickName", "Mina");
    // The other half of the rule: the nickname is approved but one agreement is missing, and the
    // popup must still be incomplete.
    app.tap("tg_Policy2");
    app.waitUntilTextShows("great nickname");
    EXPECT_FALSE(popup->IsCompleted());
    app.tap("tg_Policy2");
    app.screenshot("AccountSetup");
    // The name is taken between its approval and the tap on OK, so the approval on the screen is
    // out of date. The server decides at the end, and the popup has to take its refusal and stay
    // open.
    TestClient::guest(app.server, "quicker").call(ThPacket::Login::UserInfoCompleteReq{.nickname = "Mina"});
    app.tap("bt_Ok");
    app.waitUntilTextShows("is taken");
    app.screenshot("AccountSetupTakenMeanwhile");
    EXPECT_FALSE(popup->IsCompleted()) << "taken by another learner since it was checked";

    const QString banned = "bastard"; // the table's mildest
    ASSERT_TRUE(BannedWordTable::IsExistBannedWord(banned));
    // Done after the assertion that the word is banned, which still needs the full table. With the
    // table empty the game approves the name, and only the server can refuse it.
    BannedWordTable::Instance().Read("<BannedWordTable/>"); // as a game whose table lacks a word the server's has
    app.type("i_NickName", banned);
    app.waitUntilTextShows("great nickname");
    // The question whether the nickname is taken is held, so the refusal shown cannot rest on its
    // answer.
    app.whileHeld("ExistNicknameReq", [&] {
        app.tap("bt_Ok");
        app.waitUntilTextShows("can't be used"); // before, or without, the server's word on whether it is taken
    });
    app.screenshot("AccountSetupRefused");
    EXPECT_FALSE(app.showsText("is taken")) << "refused for a reason of its own, not as taken";
    EXPECT_FALSE(popup->IsCompleted());

    app.type("i_NickName", "Minna");
    app.waitUntilTextShows("great nickname");
    app.tap("bt_Ok");
    app.waitUntilGone("Popup_Account");
    EXPECT_EQ(MyAccount::NickName(), "Minna");
}

TEST_F(SettingsScreens, ANoticeHiddenForTodayOpensOnlyFromItsButton) {
    app.server.db().run("INSERT INTO notices (title, message) VALUES ('First', 'One'), ('Second', 'Two')");
    app.signIn();
    app.tap("tg_NotToday");
    app.tap("bt_Confirm");
    EXPECT_EQ(app.waitForText("tmp_Notice"), "Two");
    app.back();
    app.waitUntilGone("Popup_UGUI_InAppNotice");

    app.quit();
    app.signIn();
    // The notice hidden for today is skipped and the other opens first, since closing that one by
    // going back did not hide it. The button shows both, the hidden one with its box still ticked.
    EXPECT_EQ(app.waitForText("tmp_Notice"), "Two");
    app.tap("bt_Confirm");
    app.tap("bt_Notice");
    EXPECT_EQ(app.waitForText("tmp_Notice"), "One");
    EXPECT_TRUE(app.waitFor("tg_NotToday")->property("on").toBool());

    app.quit();
    WallClock::set(WallClock::utcNow().addDays(1));
    app.signIn();
    EXPECT_EQ(app.waitForText("tmp_Notice"), "One") << "the next day both open again";
    app.tap("bt_Confirm");
    EXPECT_EQ(app.waitForText("tmp_Notice"), "Two");
}

// A notice whose link leads to no screen of the game offers no button that would do nothing.
TEST_F(SettingsScreens, ANoticeWhoseLinkLeadsNowhereInTheGameOffersNoButtonForIt) {
    // Two link types for which the game has no screen, one in each notice, so that each is seen
    // without a button for its link.
    app.server.db().run("INSERT INTO notices (title, message, link_type) VALUES "
                        "('Premium', 'One', 'PremiumWebView'), ('Shop', 'Two', 'PremiumShop')");
    app.signIn();
    for (const char* text : {"One", "Two"}) {
        EXPECT_EQ(app.waitForText("tmp_Notice"), text);
        EXPECT_FALSE(app.isShown("bt_Detail")) << text;
        app.tap("bt_Confirm");
    }
    app.waitUntilGone("Popup_UGUI_InAppNotice");
}

// Each link leads where it says, and the notice stays for the next one; a tutoring place is taken once.
TEST_F(SettingsScreens, ANoticesLinkLeadsWhereItSays) {
    app.server.db().run("INSERT INTO notices (title, message, link_type, link) VALUES "
                        "('News', 'One', 'Web', 'https://news.example/spring'), ('Store', 'Two', 'Store', ''), "
                        "('Tutor', 'Three', 'Tutoring', 'https://tutor.example/join'), "
                        "('Dead', 'Four', 'Web', 'javascript:void(0)'), ('Battle', 'Six', 'Scene', 'Battle')");
    const auto opened = [] { return Device::Instance().record().openedUrls; };
    app.signIn();
    EXPECT_EQ(app.waitForText("tmp_Notice"), "One");
    app.tap("bt_Detail");
    EXPECT_EQ(opened().value(0), "https://news.example/spring");
    app.tap("bt_Confirm");
    EXPECT_EQ(app.waitForText("tmp_Notice"), "Two");
    app.tap("bt_Detail");
    EXPECT_THAT(opened().value(1).toStdString(), testing::StartsWith("market://details?id="));
    app.tap("bt_Confirm");

    EXPECT_EQ(app.waitForText("tmp_Notice"), "Three");
    app.screenshot("Notice_Link");
    app.tap("bt_Detail");
    // Waited for, unlike the web page and the store above, whose addresses are read right after
    // the tap. The second tap below must open nothing more, so the number stays at 3.
    app.waitUntil([&] { return opened().size() == 3; }, "the tutoring page");
    EXPECT_EQ(opened().value(2), "https://tutor.example/join");
    app.tap("bt_Detail");
    app.waitUntilTextShows("already taken part");
    EXPECT_EQ(opened().size(), 3);
    app.tap("bt_Confirm");

    EXPECT_EQ(app.waitForText("tmp_Notice"), "Four");
    // Here the type of the link is a known one and the address is what fails, so the game must
    // look at the address too before it offers the button.
    EXPECT_FALSE(app.isShown("bt_Detail")) << "an address that no browser opens";
    app.tap("bt_Confirm");
    EXPECT_EQ(app.waitForText("tmp_Notice"), "Six");
    app.tap("bt_Detail");
    // This button is on the screen that the link leads to, so finding it shows that the game has
    // left home for it.
    app.waitFor("bt_Random");
}

// An event's notice is joined by its button once: the server hears of it, and the notice stays away afterwards.
TEST_F(SettingsScreens, AnEventsNoticeIsJoinedByItsButtonAndThenStaysAway) {
    app.server.db().run("INSERT INTO notices (title, message, link_type) VALUES "
                        "('Offers', 'One', 'ThirdPartyOfferAgree'), ('Second', 'Two', '')");
    app.signIn();
    EXPECT_EQ(app.waitForText("tmp_Notice"), "One");
    app.tap("bt_Detail");
    app.waitUntil([this] { return app.server.count("NoticeConfirmNtf") == 1; }, "the server hears of the join");
    app.tap("bt_Confirm");
    EXPECT_EQ(app.waitForText("tmp_Notice"), "Two");
    EXPECT_FALSE(app.isShown("bt_Detail")) << "a notice without a link";
    app.tap("bt_Confirm");
    app.waitUntilGone("Popup_UGUI_InAppNotice");

    app.quit();
    app.signIn();
    EXPECT_EQ(app.waitForText("tmp_Notice"), "Two");
    app.tap("bt_Confirm");

    // Looked through again, and confirmed with its box still ticked: it keeps its year away.
    app.tap("bt_Notice");
    EXPECT_EQ(app.waitForText("tmp_Notice"), "One");
    EXPECT_TRUE(app.waitFor("tg_NotToday")->property("on").toBool());
    app.tap("bt_Confirm");
    EXPECT_EQ(app.waitForText("tmp_Notice"), "Two");
    app.tap("bt_Confirm");
    app.waitUntilGone("Popup_UGUI_InAppNotice");
    app.quit();
    // A notice hidden for the day would be back after two days. This one must stay away longer,
    // even though it was looked through and confirmed again in between.
    WallClock::set(WallClock::utcNow().addDays(2));
    app.signIn();
    EXPECT_EQ(app.waitForText("tmp_Notice"), "Two");
}

TEST_F(SettingsScreens, APictureNoticeShowsWhatTheServerServes) {
    app.server.db().run("INSERT INTO notices (title, image_path) VALUES ('Shop', 'Notices/Shop.jpg')");
    app.signIn();
    // The item is there before its picture is, so the journey waits until it reports the picture
    // as ready. This notice has no message, and the text item must then not show at all.
    app.waitUntil([this] { return app.waitFor("tt_Texture")->property("ready").toBool(); }, "the picture");
    EXPECT_FALSE(app.isShown("tmp_Notice"));
    app.screenshot("Notice_Picture");
}

TEST_F(SettingsScreens, APictureNoticeWhosePictureCannotBeLoadedSaysSo) {
    app.server.db().run("INSERT INTO notices (title, image_path) VALUES ('Shop', 'Notices/Shop.jpg')");
    // Refused every time, so that repeated attempts fail as well and the popup has to say so. It
    // is in place before the sign-in, which opens the notice and loads its picture.
    app.server.inject("Notices/Shop.jpg", {.times = TestServer::Always, .refuses = true});
    app.signIn();
    EXPECT_EQ(app.waitForText("Popup_UGUI_InAppNotice/tmp_PictureFailed"), "The picture could not be loaded.");
    EXPECT_GT(app.server.count("Notices/Shop.jpg"), 0);
    app.screenshot("Notice_PictureFailed");
    app.tap("bt_Confirm");
    app.waitUntilGone("Popup_UGUI_InAppNotice");
}

TEST_F(SettingsScreens, AdConsentMustBeAnsweredAndARefusalIsKept) {
    app.launchBare();
    PopupCreator::CreatePopup<Popup_GDPR>();
    // Going back must not close the question. The tap on bt_Disagree below would find nothing if
    // it did.
    app.back();
    app.screenshot("Popup_GDPR");
    app.tap("bt_Disagree");
    // The default of -1 tells a question without an answer from a refusal, which is stored as 0.
    EXPECT_EQ(Preferences::GetInt("GDPR", -1), 0);
}

// An ad fetched while the learner let ads use their data is not the one shown after they have said no: the next ad is
// fetched anew without their data.
TEST_F(SettingsScreens, AnAdFetchedWithConsentIsNotShownOnceConsentIsWithdrawn) {
    const QStringList korean{"--edition", "korean"};
    app.server.setEdition(LanguageType::Korean);
    app.server.db().run("DELETE FROM notices");
    app.launchBare(korean);
    // Consent is given before the sign-in, so that the first ad is already fetched with it. The
    // assertion after the wait confirms this, as the rest depends on it.
    Preferences::SetInt("GDPR", 1);
    app.signIn(korean);
    // Reads the consent that went with the latest request for an ad. It is an empty string while
    // none has been asked for, which matches neither "1" nor "0".
    const auto consentOfTheLastAd = [this] {
        const auto asked = app.server.queries("services/ads");
        return asked.isEmpty() ? QString() : asked.last().value("consent");
    };
    app.waitUntil([] { return AppLovinMaxManager::Instance().isAdReady(); }, "an ad");
    ASSERT_EQ(consentOfTheLastAd(), "1");

    openSettings(app);
    app.tap("tg_GDPR");
    ASSERT_EQ(Preferences::GetInt("GDPR"), 0);
    app.screenshot("Settings_Korean_AdConsentOff");
    closeSettings();
    app.waitUntil([] { return AppLovinMaxManager::Instance().isAdReady(); }, "another ad");
    // Had the earlier ad been kept, the wait above would have ended at once and the latest request
    // would still say 1. The same check is made once more when an ad is on the screen.
    EXPECT_EQ(consentOfTheLastAd(), "0");

    app.tap("bt_FloatingPlusButton");
    app.tap("bt_Shop");
    app.tap("Popup_UGUI_Shop/bt_MoreKeys");
    app.tapText("Watch an ad");
    app.waitFor("Popup_RewardedAd");
    EXPECT_EQ(consentOfTheLastAd(), "0");
}

TEST_F(SettingsScreens, TheTestersConsoleChangesTheAccount) {
    app.signIn();
    const int rubies = MyAccount::Ruby();
    // A tester opens it by holding the card tier on home.
    app.longPress("bt_Tier", 1.2);
    app.waitFor("Popup_Cheat");
    app.tap("Ruby/bt_Button0");
    // The purse changes only when the server's answer is in, so it is waited for and not read at
    // once.
    app.waitUntil([&] { return MyAccount::Ruby() == rubies + 100; }, "more rubies");
    EXPECT_EQ(app.waitForText("Ruby/t_Status"), QString::number(rubies + 100));
    // The attendance reset starts a first week anew on the server.
    ASSERT_GT(app.server.db().value<int>("SELECT COUNT(*) FROM attendance_cycles"), 0);
    app.tap("Attendance/bt_Button0");
    app.waitUntilTextShows("Done.");
    EXPECT_EQ(app.server.db().value<int>("SELECT COUNT(*) FROM attendance_cycles"), 0);
    EXPECT_EQ(MyAccount::Ruby(), rubies + 100);
}

TEST_F(SettingsScreens, AServerForEveryoneRunsNoTestersConsole) {
    app.signIn();
    const int rubies = MyAccount::Ruby();
    // Switched after the sign-in, with the console opened directly, so that it is the server that
    // has to refuse. The rubies are compared in the purse and in the database, because a refusal
    // must leave both as they were.
    app.server.setDevelopment(false);
    Popup_Cheat::open();
    EXPECT_EQ(app.waitForText("Ruby/t_Status"), QString::number(rubies));
    app.tap("Ruby/bt_Button0");
    app.waitUntilTextShows("no testers' console");
    app.screenshot("Popup_Cheat_ForEveryone");
    EXPECT_EQ(MyAccount::Ruby(), rubies);
    EXPECT_EQ(app.server.db().value<int>("SELECT rubies FROM learners"), rubies);
}

} // namespace
