/*
 * Drives the game's sign-in against a test server and compares three things as it goes: what the
 * screen shows, what the last requests carried and what the device has stored. The fixture brings
 * the game to a known point, the sign-in popup or a home reached by an email sign-up, and the
 * tests go on by tapping and typing on named items. Server answers are set up before the step that
 * makes the game ask, because a request already sent cannot be given another one. Whether the
 * learner is still the same is judged by noting MyAccount::UserGUID() early and comparing it after
 * a sign-out, a restart or a change to the stored files.
 */
#include "account/signin/LinkButton.h"
#include "account/signin/LoginManager.h"
#include "account/signin/Popup_AccountChooser.h"
#include "core/Util.h"
#include "engine/CredentialStore.h"
#include "engine/Device.h"
#include "engine/UtilPlayerPrefs.h"
#include "model/MyAccount.h"
#include "model/iOSKeyChain.h"
#include "navigation/LoadLevelController.h"
#include "protocol/Login.h"
#include "server/Database.h"
#include "support/AnalyticsLog.h"
#include "support/FullDisk.h"
#include "support/Journey.h"
#include "support/JourneyHome.h"
#include "tables/StringTable.h"

#include <QFile>
#include <QJsonDocument>
#include <QJsonObject>
#include <QQuickItem>

using namespace ThPacket::Login;
using ThPacket::PacketResult::Authentication;

namespace {

// The pair that signUpByEmail registers. Tests type "wrong" for a bad password, so Password must
// stay different from that.
constexpr auto Address = "mia_lee@example.com";
constexpr auto Password = "sunny-day7";

class SignIn : public Journey {
protected:
    /// Leaves the game at the sign-in popup.
    void launchSignedOut() {
        // This has to be in place before the launch that asks for it. With no automatic sign-in
        // and no known login type, the launch stops at Popup_Login instead of going on to home.
        app.server.answer<CheckDeviceIDReq>({.newUserAutoLogin = false, .loginType = LoginType::None});
        app.launch();
        app.waitFor("Popup_Login");
    }

    // Replaces the body of the next authentication answer with a refusal. It has to be called
    // before the launch or tap that sends the request; a later request gets the server's usual
    // answer again, so a test can carry on to home afterwards.
    void refuseOnce(Authentication result) {
        app.server.inject("AuthenticationReq", {.body = ThPacket::serialize(AuthenticationAck{.result = result})});
    }

    void signOut() {
        // Goes straight to the manager and skips the settings screen. The callback loads the start
        // level again, which is what brings Popup_Login back for the next line to find.
        LoginManager::Instance().Logout(false, Callback<>::permanent(&LoadLevelController::LoadLevelStart));
        app.waitFor("Popup_Login");
    }

    // Needs a form that has both password fields, as for a sign-up or a change of password. A
    // plain sign-in has one field, so the tests type into it themselves.
    void choosePassword(const QString& password) {
        app.type("password", password);
        app.type("confirm", password);
        app.tap("bt_OK");
    }

    // Ends at home with Address registered and signed in. A test that needs the form afterwards
    // calls signOut first.
    void signUpByEmail() {
        launchSignedOut();
        app.tap("tmp_CreateEmail");
        app.type("id", Address);
        choosePassword(Password);
        app.waitForHome();
    }
};

} // namespace

TEST_F(SignIn, AnEmailAccountIsMadeAndEnteredAgainAfterAWrongPassword) {
    signUpByEmail();
    const QByteArray learner = MyAccount::UserGUID();
    signOut();

    signInByEmail(app, Address, "wrong");
    app.waitUntilTextShows("password is wrong");
    // The refused password must not be stored, or a later start would send it by itself.
    EXPECT_EQ(UtilPlayerPrefs::GetString(UtilPlayerPrefs::Type::Password), "");
    EXPECT_EQ(app.waitForText("Popup_CreateEmailAccount/id"), Address) << "Only the password is typed again";
    // Length 0 shows that the refusal emptied the field, while the address beside it was kept.
    EXPECT_EQ(app.find("password")->property("length"), 0);
    app.screenshot("Popup_CreateEmailAccount_WrongPassword", 3);
    app.type("password", Password);
    app.tap("bt_OK");
    app.waitForHome();

    // Nothing is typed for this sign-in, so it can succeed as the same learner only from what the
    // typed one stored.
    app.signIn();
    EXPECT_EQ(MyAccount::UserGUID(), learner);
    EXPECT_EQ(app.server.last<AuthenticationReq>().loginType, LoginType::Email);
    const QVariantList reported = AnalyticsLog::propertyValues("Login Type");
    // Stops the test here, because last() on an empty list is not allowed.
    ASSERT_FALSE(reported.isEmpty());
    EXPECT_EQ(reported.last().toString(), "Email") << "the learner's profile in the analytics names how they signed in";
}

// The server takes no more wrong passwords from an address for a while: the learner is told to wait, and the game
// stays open with the form at hand.
TEST_F(SignIn, TooManyWrongPasswordsAskTheLearnerToWaitAndTheGameStaysOpen) {
    // The limit is on before the sign-up, so the sign-up has to fit within it too.
    app.server.setLimited(true);
    signUpByEmail();
    signOut();
    signInByEmail(app, Address, "wrong");
    // The allowance comes back slowly as the tries go on, so a few more may be taken than it holds.
    for (int tries = 1; !app.isShown("Popup_UGUI_MessageBox"); ++tries) {
        // Bounds the loop. One wrong password went out before it and each full pass sends one
        // more, so 15 passes make 16 in all; if the box is still not shown, the next check fails
        // instead of looping on.
        ASSERT_LE(tries, 15) << "wrong passwords are taken without end";
        app.waitUntil(
            [&] {
                // The emptied field is the sign that the refusal has come back. While it still
                // holds the 5 characters of "wrong", the answer is pending, and typing again would
                // mix two tries. The field is looked up only while its form is shown, hence the
                // null check below.
                const QQuickItem* typed = app.isShown("Popup_CreateEmailAccount") ? app.find("password") : nullptr;
                return app.isShown("Popup_UGUI_MessageBox") || (typed && typed->property("length").toInt() == 0);
            },
            "the form again, or the box");
        // Either outcome ends the wait, so the box is looked for again before anything is typed
        // into the form beneath it.
        if (app.isShown("Popup_UGUI_MessageBox"))
            break;
        app.type("password", "wrong");
        app.tap("bt_OK");
    }
    app.waitUntilTextShows("Too many tries. Please wait a while and try again.");
    app.screenshot("SignIn_TooManyTries");
    app.tap("Popup_UGUI_MessageBox/bt_Ok");
    app.waitUntilGone("Popup_UGUI_MessageBox");
    EXPECT_EQ(Device::Instance().record().quitRequests, 0);
    EXPECT_EQ(app.waitForText("Popup_CreateEmailAccount/id"), Address);

    // A temporary password draws on the same allowance, which may have come back by a try meanwhile.
    app.back();
    app.waitUntilGone("Popup_CreateEmailAccount");
    app.tap("tmp_Login");
    app.tap("tmp_Forgotten");
    app.type("id", Address);
    app.server.inject("TempPasswordMailReq", {.status = 429});
    app.tap("bt_OK");
    app.waitUntilTextShows("Too many tries. Please wait a while and try again.");
    app.tap("Popup_UGUI_MessageBox/bt_Ok");
    app.waitUntilGone("Popup_UGUI_MessageBox");
    EXPECT_EQ(Device::Instance().record().quitRequests, 0);
    EXPECT_EQ(app.waitForText("Popup_CreateEmailAccount/id"), Address) << "the address stays, to be sent later";
}

// Once an address has had too many wrong passwords, as from another phone, the server refuses even the right one for
// a while: the game's own sign-in at launch keeps the learner's password for the next time.
TEST_F(SignIn, TooManyTriesAtTheSignInByItselfKeepTheLearnersPassword) {
    signUpByEmail();
    const QByteArray learner = MyAccount::UserGUID();
    for (const LanguageType language : {LanguageType::Korean, LanguageType::Japanese, LanguageType::English}) {
        SCOPED_TRACE(enumName(language));
        UtilPlayerPrefs::SetUILanguageType(language);
        // Each restart uses up one refusal, so it is put in anew for each language. None is left
        // after the loop, which lets the last restart reach home.
        app.server.inject("AuthenticationReq", {.status = 429});
        app.restart();
        // The expected text is looked up after the language is set, so one line serves all three
        // languages.
        app.waitUntilTextShows(StringTable::GetString("login_too_many"));
        app.screenshot("SignIn_TooManyTriesByItself_" + enumName(language));
        app.tap("Popup_UGUI_MessageBox/bt_Ok");
        app.waitUntilGone("Popup_UGUI_MessageBox");
        EXPECT_EQ(app.waitForText("Popup_CreateEmailAccount/id"), Address);
        EXPECT_EQ(Device::Instance().record().quitRequests, 0);
    }

    app.restart();
    app.waitForHome();
    EXPECT_EQ(MyAccount::UserGUID(), learner) << "signed in by itself with the kept password";
}

TEST_F(SignIn, AnEmailSignUpOutsideKoreaExplainsTheCardsInEnglish) {
    signUpByEmail();
    app.signIn();
    app.tap("bt_FloatingPlusButton");
    app.tap("bt_Settings");
    // No language or locale is chosen in this test, so "English" has to come from the defaults it
    // starts with.
    EXPECT_EQ(app.waitForText("bt_ContentsLanguage"), "English");
}

TEST_F(SignIn, ANewPasswordIsStoredOnlyOnceTheServerHasIt) {
    signUpByEmail();
    LoginEmailButtonController button;
    // For a guest this call opens the form that links an address. With an email account signed in
    // it asks for the current password first, and only the right one leads on to the new one.
    button.OnClickLink();
    app.type("password", "wrong");
    app.tap("bt_OK");
    app.waitUntilTextShows("That password is wrong");
    EXPECT_EQ(app.waitForText("id"), Address);
    app.type("password", Password);
    app.tap("bt_OK");

    // The cut lasts until heal(), so trying again by itself would not help the game. The change
    // cannot be confirmed, and the stored hash must still be that of the old password.
    app.server.inject("ChangePasswordNtf", {.times = TestServer::Always, .cutsOff = true});
    choosePassword("rainy-day8");
    app.waitFor("Popup_UGUI_MessageBox");
    EXPECT_EQ(UtilPlayerPrefs::GetString(UtilPlayerPrefs::Type::Password), Util::GetMd5Hash(Password));

    app.server.heal();
    // Closing the box sends the change again, so the server has to be healed before this tap.
    app.tap("bt_Ok");
    app.waitUntilTextShows("has been changed");
    app.signIn();
    // The token is the address, an underscore and the MD5 hash of the password. The brackets
    // matter: Address is a plain character pointer, and Address + '_' would move the pointer
    // instead of joining text.
    EXPECT_EQ(*app.server.last<AuthenticationReq>().accessToken, Address + ('_' + Util::GetMd5Hash("rainy-day8")));
}

TEST_F(SignIn, TheEmailPopupSaysWhyItRefuses) {
    signUpByEmail();
    signOut();

    app.tap("tmp_CreateEmail");
    app.type("id", Address);
    app.type("password", "abcdefghij0123456789x");
    // 21 characters were typed, ten letters, ten digits and an x, and the field keeps 20 of them.
    EXPECT_EQ(app.find("password")->property("length"), 20);
    choosePassword(Password);
    app.waitUntilTextShows("already in use");
    EXPECT_EQ(app.waitForText("id"), Address) << "What was typed stays";
    // "sunny-day7" has 10 characters, so both fields must still hold 10. A refused address leaves
    // the passwords alone, unlike a wrong password, which empties its field.
    EXPECT_EQ(app.find("password")->property("length"), QString(Password).size());
    EXPECT_EQ(app.find("confirm")->property("length"), QString(Password).size());
    app.screenshot("Popup_CreateEmailAccount_AddressInUse", 1);
    // Only the address is changed. The sign-up that follows relies on the passwords still being in
    // the form.
    app.type("id", "mia.lee@example.com");
    app.tap("bt_OK");
    app.waitForHome();
    signOut();

    app.tap("tmp_Login");
    app.tap("tmp_Forgotten");
    // An unknown address leaves the form open with its text, so another can be typed over it. The
    // form goes away only after the address that has an account is sent.
    app.type("id", "nobody@example.com");
    app.tap("bt_OK");
    app.waitUntilTextShows("No account has");
    EXPECT_EQ(app.waitForText("id"), "nobody@example.com");
    app.type("id", Address);
    app.screenshot("Popup_CreateEmailAccount_Forgotten", 3);
    app.tap("bt_OK");
    app.waitUntilTextShows("Check your inbox");
    app.waitUntilGone("Popup_CreateEmailAccount");
}

TEST_F(SignIn, TheBackKeyTakesTheEmailFormAwayAndLeavesTheListOfWaysIn) {
    launchSignedOut();
    app.tap("tmp_Login");
    // Both items open the same form, and Back must close just that one layer: the list underneath
    // can be tapped again, and the game has not gone back as far as Popup_Login.
    for (const char* opener : {"bt_Mail", "tmp_Forgotten"}) {
        SCOPED_TRACE(opener);
        app.tap(opener);
        app.waitFor("Popup_CreateEmailAccount/id");
        app.back();
        app.waitUntilGone("Popup_CreateEmailAccount");
        EXPECT_TRUE(app.canTap("Popup_LogInList/bt_Mail"));
        EXPECT_FALSE(app.isShown("Popup_Login"));
    }
}

TEST_F(SignIn, AProviderIsSelectedByOneTapAndSignsUpOnTheSecond) {
    launchSignedOut();
    app.tap("tg_Facebook");
    EXPECT_TRUE(app.showsText("Sign up with Facebook"));
    EXPECT_FALSE(app.isShown("Popup_AccountChooser"));
    app.tap("tg_Facebook");
    app.waitFor("Popup_AccountChooser");
    // Leaving the provider's chooser counts as a sign-in that failed, and the learner is told so.
    app.back();
    app.waitUntilTextShows("couldn't sign you in");

    app.tap("tg_Google");
    app.tap("bt_Bora");
    app.waitForHome();
    const QByteArray learner = MyAccount::UserGUID();
    app.signIn();
    EXPECT_EQ(MyAccount::UserGUID(), learner);

    signOut();
    app.tap("tmp_Login");
    app.tap("bt_Google");
    // Here the way in is the login list, so an account the server does not know is refused. The
    // same kind of choice from the sign-up toggles above made a new learner.
    app.tap("bt_Alex");
    app.waitUntilTextShows("couldn't find that account");
    app.tap("bt_Google");
    app.tap("bt_Bora");
    app.waitForHome();
    EXPECT_EQ(MyAccount::UserGUID(), learner);
}

TEST_F(SignIn, ALinkThatFailsLeavesTheGuestAsTheyWere) {
    app.signIn();
    auto& manager = LoginManager::Instance();
    LinkButton kakao(LoginType::Kakao);
    // Gives a late answer half a second to arrive, then checks that no link is still under way and
    // that the guest type is unchanged in the manager, on the button and in the settings.
    const auto expectUntouched = [&] {
        app.step(0.5);
        EXPECT_FALSE(manager.IsLoginForLink());
        EXPECT_EQ(manager.LoginType, LoginType::Guest);
        EXPECT_FALSE(kakao.isLinked());
        EXPECT_EQ(UtilPlayerPrefs::GetString(UtilPlayerPrefs::Type::LoginType), "Guest");
    };

    kakao.OnClickLink();
    app.tap("Popup_AccountChooser/bt_Close");
    expectUntouched();
    LoginEmailButtonController().OnClickLink();
    app.tap("Popup_CreateEmailAccount/bt_Close");
    expectUntouched();
    for (const auto result : {Authentication::NotExistAccount, Authentication::Fail, Authentication::ExistOtherUser}) {
        // Drops the answer set in the round before, so that each refusal is tried by itself.
        app.server.heal();
        app.server.answer<AuthenticationReq>({.result = result});
        kakao.OnClickLink();
        app.tap("bt_Haru");
        expectUntouched();
    }
    app.tap("bt_Ok");

    // Without this the last refusal would still be answered, and the link that is meant to work
    // would fail as well.
    app.server.heal();
    kakao.OnClickLink();
    app.tap("bt_Haru");
    app.waitUntilTextShows("Your account is linked");
    EXPECT_TRUE(kakao.isLinked());
}

/// A provider that lets the learner in, or answers about an Apple account, as a test says.
struct StandInProviders : ChooserSignInProviders {
    // Kakao succeeds at once with a user id and an empty token, without a chooser. Other providers
    // go through the usual chooser, with the callback moved on to it.
    void signIn(LoginType provider, const QStringList& scopes, Answer answer) override {
        if (provider == LoginType::Kakao)
            answer({.userId = "Haru", .token = {}});
        else
            ChooserSignInProviders::signIn(provider, scopes, std::move(answer));
    }
    // Ignores which user is asked about and answers at once with appleState.
    void appleCredentialState(const QString&, Callback<AppleCredentialState> answer) override { answer(appleState); }

    AppleCredentialState appleState = AppleCredentialState::Transferred;
};

TEST_F(SignIn, KakaoSayingYesWithoutATokenStillAsksTheServer) {
    app.signIn();
    Plugs plugs;
    plugs.add<StandInProviders>();
    LinkButton kakao(LoginType::Kakao);
    kakao.OnClickLink();
    // The guest's own sign-in has already sent a request of this kind, so the wait looks at the
    // login type and not merely for a request.
    app.waitUntil([&] { return app.server.last<AuthenticationReq>().loginType == LoginType::Kakao; }, "the request");
    EXPECT_EQ(*app.server.last<AuthenticationReq>().accessToken, "");
}

TEST_F(SignIn, AnAccountLinkedElsewhereIsToldWithTheProvidersOwnName) {
    app.signIn();
    app.relaunchIn(LanguageType::Korean);
    // The refusal carries the other learner's nickname, which the notice has to work into its
    // sentence.
    auto other = std::make_shared<OtherUserInfoInPlatformID>();
    other->otherNickname = QString("Mia");
    app.server.answer<AuthenticationReq>({.result = Authentication::ExistOtherUser, .otherUserInfo = other});
    LinkButton(LoginType::Kakao).OnClickLink();
    app.tap("bt_Haru");
    // Says that this Kakao account is already linked to Mia. The provider's name appears in Korean
    // script, not as "Kakao".
    app.waitUntilTextShows("이 카카오 계정은 이미 Mia 님에게 연동되어 있어요.");
    app.screenshot("LinkTaken_Korean");
}

TEST_F(SignIn, AnAppleAccountBeingTransferredSignsNobodyIn) {
    app.signIn();
    Plugs plugs;
    plugs.add<StandInProviders>();
    // Makes the device look as if Alex had signed in with Apple before, so there is a stored
    // account whose state can be asked.
    CredentialStore::set("AppleUserId", "Alex");
    CredentialStore::set("AppleUserIdToken", "token");
    const int sent = app.server.count("AuthenticationReq");
    LoginManager::Instance().LoginByPlatform(LoginType::Apple, true, false);
    // Something that should not happen cannot be waited for, so one second passes before the count
    // of requests and the missing toast are checked.
    app.step(1);
    EXPECT_EQ(app.server.count("AuthenticationReq"), sent);
    EXPECT_FALSE(app.isShown("Popup_ToastMessage"));
    EXPECT_EQ(CredentialStore::get("AppleUserIdToken"), "token");
}

TEST_F(SignIn, ARestrictedLearnerIsToldWhyAndTheGameQuits) {
    app.signIn();
    // Restricts the learners found in identities, here the guest who has just signed in. The
    // restart is needed because the notice is met on signing in.
    app.server.db().run("INSERT INTO restrictions SELECT learner_id, 'Spam', NULL FROM identities");
    app.restart();
    app.waitUntilTextShows("Reason: Spam");
    // Back dismisses the notice, and that must ask the device to quit exactly once.
    app.back();
    EXPECT_EQ(Device::Instance().record().quitRequests, 1);
}

TEST_F(SignIn, ASessionThatEndedUnusedSignsInAgainAsAtLaunch) {
    app.signIn();
    // Moves the server's clock on by 31 days, 2,678,400 seconds, which outlasts the session. The
    // requests are forgotten next, so that the count below covers only what the lapse causes.
    app.server.advanceClock(31 * 24 * 3600.0);
    app.server.forgetRequests();
    // The lapse shows only when the game next asks the server for something. The tap ends at home
    // instead of the course, so the course is tapped again further down.
    app.tap("bt_Course");
    app.waitForHome();
    app.closeAttendance(); // the next day's
    app.closeWeeklyReport();
    // Exactly one request means the game signed in again once and did not go round in a loop.
    EXPECT_EQ(app.server.count("AuthenticationReq"), 1);
    EXPECT_EQ(Device::Instance().record().quitRequests, 0);
    app.tap("bt_Course");
    app.waitFor("t_Name");

    app.back();
    app.server.advanceClock(31 * 24 * 3600.0);
    app.server.forgetRequests();
    app.tap("bt_Course");
    app.waitForHome();
    app.closeAttendance();
    app.closeWeeklyReport();
    EXPECT_EQ(app.server.count("AuthenticationReq"), 1) << "a session that lapses again in the same run";
    EXPECT_EQ(Device::Instance().record().quitRequests, 0);
}

TEST_F(SignIn, ARefusalOfTheSignInAfterALapsedSessionClosesTheGame) {
    app.signIn();
    app.server.advanceClock(31 * 24 * 3600.0);
    // Only the renewed sign-in is refused. The lapse by itself would have led back to home, as in
    // the test before.
    app.server.inject("AuthenticationReq", {.status = 401});
    app.tap("bt_Course");
    app.waitUntilTextShows("Lumora has to close");
    app.screenshot("LapsedSessionRefused");
    app.back();
    EXPECT_EQ(Device::Instance().record().quitRequests, 1);
}

TEST_F(SignIn, NoRefusalLeavesTheTitleWithoutAWayOn) {
    refuseOnce(Authentication::ExistOtherUser);
    app.launch();
    app.waitFor("Popup_Login");

    // With 0 days left the restriction is over, so OK leads on to home. A later test answers 3 and
    // gets the notice of a suspension.
    app.server.answer<LoginRestrictionInfoReq>({.restrictionDay = 0});
    refuseOnce(Authentication::LoginRestriction);
    app.launch();
    app.waitFor("Popup_UGUI_MessageBox");
    app.tapText("OK");
    app.waitForHome();

    // Overwrites the type that the last sign-in stored, so the next launch starts from "Naver" and
    // has to end at the sign-in popup.
    UtilPlayerPrefs::SetString(UtilPlayerPrefs::Type::LoginType, "Naver", true);
    app.launch();
    app.waitFor("Popup_Login");
}

/// The restriction's notice asks the learner to write to the service only where the service names an address.
TEST_F(SignIn, ARestrictionOfAServiceWithoutAContactAddressAsksNobodyToBeWrittenTo) {
    // Starts from the file the server really serves and replaces only its config, so the rest of
    // it stays as the game expects. The changed file must be in place before the launch.
    QJsonObject file =
        QJsonDocument::fromJson(app.server.request("/content/LumoraEnglish/Version/SyncInfo_v3.json").body).object();
    file["config"] = QJsonObject{{"contactEmail", ""}, {"enableRubyShop", true}};
    app.server.replace("SyncInfo_v3.json", QJsonDocument(file).toJson());
    app.server.answer<LoginRestrictionInfoReq>({.restrictionDay = 3});
    refuseOnce(Authentication::LoginRestriction);
    app.launch();
    // The notice has to be up before the next check, since text that is missing proves nothing on
    // an empty screen.
    ASSERT_TRUE(app.waitForText("Popup_UGUI_MessageBox/tmp_Message").contains("Your account is suspended"));
    EXPECT_FALSE(app.showsText("Write to"));
    app.tapText("OK");
}

TEST_F(SignIn, AStaleAppleTokenIsNotSentTwice) {
    // The settings and credentials have to exist before the first full launch, so the game is
    // brought up bare to write them.
    app.launchBare();
    UtilPlayerPrefs::SetString(UtilPlayerPrefs::Type::LoginType, "Apple", true);
    CredentialStore::set("AppleUserId", "Alex");
    CredentialStore::set("AppleUserIdToken", "stale");
    refuseOnce(Authentication::ReAuthentication);
    app.launch();
    app.waitFor("Popup_AccountChooser");
    // One request shows that the stale token went out once. The game then emptied it and opened
    // the chooser for a new one instead of trying it again.
    EXPECT_EQ(app.server.count("AuthenticationReq"), 1);
    EXPECT_EQ(CredentialStore::get("AppleUserIdToken"), "");

    app.tap("bt_Close"); // Nobody chose Apple this time, so a guest is tried next.
    app.waitForHome();
    EXPECT_EQ(app.server.last<AuthenticationReq>().loginType, LoginType::Guest);
}

TEST_F(SignIn, AGuestIsStillThemselvesAfterTheSettingsFileIsDamaged) {
    app.signIn();
    const QByteArray guest = MyAccount::UserGUID();
    const auto learners = [this] { return app.server.db().value<int>("SELECT COUNT(*) FROM learners"); };
    const auto before = learners();
    // The game must have ended before its file is cut, or it could write the whole settings back
    // over the damage.
    app.quit();
    QFile settings(app.dataFolder() + "/preferences.json");
    ASSERT_TRUE(settings.open(QIODevice::ReadWrite));
    // Half of a JSON object has lost its closing brace and cannot be parsed, so the guest has to
    // be recognised from something other than the settings.
    ASSERT_TRUE(settings.resize(settings.size() / 2)); // as a disk that filled up during a write might leave it
    settings.close();

    app.signIn();
    EXPECT_EQ(MyAccount::UserGUID(), guest);
    EXPECT_EQ(learners(), before) << "a new guest was made";
}

// The disk was full as the learner signed up. Room is made while the game still runs (here, before it ends): the next
// start signs them in by their address, as the settings say, with the secrets that go with it.
TEST_F(SignIn, AnEmailSignUpThatAFullDiskHeldBackIsKeptOnceThereIsRoom) {
    launchSignedOut();
    app.tap("tmp_CreateEmail");
    app.type("id", Address);
    {
        // The disk is full for as long as this object lives. The sign-up must still reach home
        // meanwhile, and the closing brace makes room before the game quits.
        const FullDisk full;
        choosePassword(Password);
        app.waitForHome();
    }
    const QByteArray learner = MyAccount::UserGUID();
    app.quit();

    app.launch();
    app.waitForHome();
    EXPECT_EQ(app.server.last<AuthenticationReq>().loginType, LoginType::Email);
    EXPECT_EQ(MyAccount::UserGUID(), learner);
}

TEST_F(SignIn, AGuestWhoseIdAnEarlierVersionKeptInTheSettingsIsStillThemselves) {
    app.signIn();
    const QByteArray guest = MyAccount::UserGUID();
    app.quit();
    QFile credentials(app.dataFolder() + "/credentials.json");
    ASSERT_TRUE(credentials.open(QIODevice::ReadOnly));
    const QJsonValue id = QJsonDocument::fromJson(credentials.readAll()).object().value("InstallationId");
    ASSERT_TRUE(id.isString());
    // QFile closes the open file before removing it. With the credentials gone, the settings
    // written below are the only place that holds the id.
    credentials.remove();
    QFile settings(app.dataFolder() + "/preferences.json");
    ASSERT_TRUE(settings.open(QIODevice::ReadWrite));
    QJsonObject kept = QJsonDocument::fromJson(settings.readAll()).object();
    // Gives the entry the shape that settings have in this file, an object naming the value's
    // type: {"InstallationId": {"string": id}}.
    kept.insert("InstallationId", QJsonObject{{"string", id}});
    // Reading left the position at the end of the file. Shrinking it to 0 also brings the position
    // back to the start, so the new text replaces the old instead of following it.
    settings.resize(0);
    settings.write(QJsonDocument(kept).toJson());
    settings.close();

    app.signIn();
    EXPECT_EQ(MyAccount::UserGUID(), guest);
    app.quit();
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    // The guest being the same is not enough: the id must also have left the settings, so that it
    // is kept in one place.
    EXPECT_FALSE(settings.readAll().contains(id.toString().toUtf8())) << "it moved to the credentials";
}

// A run with a keyring leaves the guest's id there and only its name in the file. A run that cannot reach the keyring
// plays as a new guest, and the entry stays for the next run that can.
TEST_F(SignIn, AGuestWhoseIdIsInAKeyringThatThisRunCannotReachPlaysAsANewGuest) {
    app.signIn();
    const QByteArray guest = MyAccount::UserGUID();
    app.quit();
    QFile credentials(app.dataFolder() + "/credentials.json");
    ASSERT_TRUE(credentials.open(QIODevice::WriteOnly | QIODevice::Truncate));
    // The value is true where the id's own text would otherwise stand, so the file names an entry
    // without giving the id.
    credentials.write(QJsonDocument(QJsonObject{{"InstallationId", true}}).toJson());
    credentials.close();

    app.signIn();
    EXPECT_FALSE(iOSKeyChain::GetUUID().isEmpty());
    EXPECT_NE(MyAccount::UserGUID(), guest);
    app.quit();
    ASSERT_TRUE(credentials.open(QIODevice::ReadOnly));
    // The new guest's id must not replace the mark, or a later run that reaches the keyring would
    // no longer know to look there.
    EXPECT_EQ(QJsonDocument::fromJson(credentials.readAll()).object().value("InstallationId"), QJsonValue(true));
}

TEST_F(SignIn, AGuestWithANicknameIsRemindedToLinkAnAccount) {
    app.signIn();
    // Sets the nickname through a separate client that uses the guest's own id, without the game's
    // screens. The game learns of it at the launch that follows.
    TestClient::guest(app.server, iOSKeyChain::GetUUID()).call(UserInfoCompleteReq{.nickname = "Mia"});
    app.launch();
    app.waitUntilTextShows("playing as a guest");
    app.tap("bt_Yes");
    app.waitFor("Link_Email");
}

TEST_F(SignIn, KoreaIsOfferedKakaoAndTheTerms) {
    app.launchBare();
    // Does the work of launchSignedOut by hand, because the language has to be set between the
    // bare start and the launch.
    UtilPlayerPrefs::SetUILanguageType(LanguageType::Korean);
    app.server.inject("/services/", {.times = TestServer::Always, .cutsOff = true});
    app.server.answer<CheckDeviceIDReq>({.newUserAutoLogin = false, .loginType = LoginType::None});
    app.launch();
    // Language and country are set apart: the first in the game's settings, the second as the
    // device's locale, before the popup with its Kakao button is waited for.
    Device::Instance().setSystemLocale(QLocale(QLocale::Korean, QLocale::SouthKorea));
    app.waitFor("tg_Kakao");
    app.screenshot("Popup_Login_Korean", 3);
    app.tap("tmp_Policy_2");
    EXPECT_EQ(Device::Instance().record().openedUrls.size(), 1);
}

TEST_F(SignIn, JapanIsOfferedLineWhichIsRememberedAtTheNextLaunch) {
    app.launchBare();
    UtilPlayerPrefs::SetUILanguageType(LanguageType::Japanese);
    app.server.inject("/services/", {.times = TestServer::Always, .cutsOff = true});
    app.server.answer<CheckDeviceIDReq>({.newUserAutoLogin = false, .loginType = LoginType::None});
    app.launch();
    Device::Instance().setSystemLocale(QLocale(QLocale::Japanese, QLocale::Japan));
    // The first tap only selects Line, which the screenshot records. The second opens the chooser
    // where Haru is picked.
    app.tap("tg_Line");
    app.screenshot("Popup_Login_Japanese", 3);
    app.tap("tg_Line");
    app.tap("bt_Haru");
    app.waitForHome();
    const QByteArray learner = MyAccount::UserGUID();

    app.signIn();
    EXPECT_EQ(MyAccount::UserGUID(), learner);
    EXPECT_EQ(app.server.last<AuthenticationReq>().loginType, LoginType::Line);
}

// The session ends with the account that another device has deleted: the learner lands on the ways to sign in, told
// why, instead of in a loop of refusals.
TEST_F(SignIn, AnAccountDeletedOnAnotherDeviceLeadsBackToTheWaysIn) {
    signUpByEmail();
    app.signIn();
    // Removes the learner behind the game's back while it is still signed in. The tap that follows
    // is what makes it ask the server and find out.
    app.server.db().run("DELETE FROM learners");
    app.tap("bt_Course");
    app.waitUntilTextShows("We couldn't find that account.");
    app.waitFor("Popup_LogInList");
    app.screenshot("Popup_LogInList_AccountDeletedElsewhere", 1);
    // The stored password must go along with the account, so that the next start has none left to
    // send.
    EXPECT_EQ(UtilPlayerPrefs::GetString(UtilPlayerPrefs::Type::Password), "");
    EXPECT_EQ(Device::Instance().record().quitRequests, 0);
}

// The learner's guest linked an address, signed out and signed in again by it. Installed afresh, the game has no
// password stored: it offers the ways in, and the learner finds their own account by its address, as they left it,
// instead of being made a new guest who could neither sign out nor link that address.
TEST_F(SignIn, AGameInstalledAfreshOnAPhoneWhoseGuestSignedOutFindsTheLearnerByTheirAddress) {
    app.signIn();
    const QByteArray learner = MyAccount::UserGUID();
    openSettings(app, "tg_Account");
    app.tap("Link_Email/bt_Connect");
    app.type("id", Address);
    choosePassword(Password);
    app.waitUntilGone("Popup_CreateEmailAccount");
    app.tap("bt_Logout");
    app.tap("bt_Yes");
    app.waitFor("Popup_Login");
    signInByEmail(app, Address, Password);
    app.waitForHome();
    ASSERT_EQ(MyAccount::UserGUID(), learner);
    // Counted before the fresh install, so that a guest made by mistake afterwards would show as
    // one learner more.
    const int learners = *app.server.db().value<int>("SELECT count(*) FROM learners");
    app.quit();

    const QTemporaryDir fresh;
    // The new data folder is empty, so nothing from the earlier run is stored there. The same
    // server goes on, and it still knows the address.
    app.launch(reinstalled(app, fresh.path()));
    app.waitFor("Popup_Login");
    app.screenshot("Popup_Login_InstalledAfresh");
    signInByEmail(app, Address, Password);
    app.waitForHome();
    EXPECT_EQ(MyAccount::UserGUID(), learner);
    // Being asked to make an avatar would mean that the game took the learner for a new one.
    EXPECT_FALSE(app.isShown("Popup_AvatarCreation"));
    EXPECT_EQ(*app.server.db().value<int>("SELECT count(*) FROM learners"), learners) << "nobody new";
    app.quit(); // before its data folder goes
}
