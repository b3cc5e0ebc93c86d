#include "account/settings/developer/Popup_Cheat.h"
#include "account/settings/notices/Popup_GDPR.h"
#include "account/settings/setup/Popup_Account.h"
#include "account/settings/support/Popup_UserFeedback.h"
#include "core/AppConfig.h"
#include "core/Util.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/Preferences.h"
#include "model/MyAccount.h"
#include "protocol/Login.h"
#include "protocol/User.h"
#include "server/Database.h"
#include "support/Journey.h"
#include "ui/popup/PopupCreator.h"

#include <QDirIterator>
#include <QQuickItem>

namespace {

using namespace ThPacket::User;

const QString Address = "mia@example.com";
const QString Password = "sunny-day-42";

/// The files below a folder that hold the text. The owner-only credential store is the one place for a secret.
QStringList filesHolding(const QString& folder, const QString& text) {
    QStringList found;
    for (QDirIterator entry(folder, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories); entry.hasNext();) {
        QFile file(entry.next());
        if (file.open(QIODevice::ReadOnly) && file.readAll().contains(text.toUtf8()))
            found.append(entry.fileName());
    }
    return found;
}

class SettingsScreens : public Journey {
protected:
    void openSettings(const QString& tab = {}) {
        if (!app.isShown("bt_Settings"))
            app.tap("bt_FloatingPlusButton");
        app.tap("bt_Settings");
        if (!tab.isEmpty())
            app.tap(tab);
    }

    void closeSettings() {
        app.back();
        app.waitUntilGone("Popup_UGUI_Settings");
    }

    void waitForRequests(const QString& name, int count = 1) {
        app.waitUntil([&] { return app.server.count(name) >= count; }, name);
    }

    /// Turns an hour wheel, a step at a time, by tapping its neighbours.
    void turnWheel(const QString& picker, const QStringList& hours) {
        for (const QString& hour : hours) {
            for (QQuickItem* cell : app.waitFor(picker + "/Hour")->childItems()) {
                if (cell->property("text") == hour) {
                    app.tap(cell);
                    break;
                }
            }
        }
    }

    void signInByEmail(const QString& password) {
        app.tap("Popup_Login/tmp_Login");
        app.tap("bt_Mail");
        app.type("id", Address);
        app.type("password", password);
        app.tap("bt_OK");
    }
};

TEST_F(SettingsScreens, AGuestLinksAnAddressSignsOutAndComesBack) {
    app.signIn();
    const QByteArray learner = MyAccount::UserGUID();
    openSettings("tg_Account");
    app.waitFor("Link_Email");
    app.screenshot("Settings_Account");
    app.tap("bt_Logout");
    app.waitUntilTextShows("Link an account first");

    app.tap("Link_Email/bt_Connect");
    app.type("id", Address);
    app.type("password", Password);
    app.type("confirm", Password);
    app.tap("bt_OK");
    app.waitUntilGone("Popup_CreateEmailAccount");
    app.tap("bt_Logout");
    app.tap("bt_Yes");

    signInByEmail("not-the-password-1");
    app.waitUntilGone("Popup_CreateEmailAccount");
    app.waitFor("Popup_Login");
    EXPECT_FALSE(app.isShown("Building"));
    signInByEmail(Password);
    app.waitForHome();
    EXPECT_EQ(MyAccount::UserGUID(), learner);

    app.restart();
    app.waitForHome();
    EXPECT_EQ(MyAccount::UserGUID(), learner);

    app.quit();
    const QString digest = Util::GetMd5Hash(Password);
    EXPECT_THAT(filesHolding(app.dataFolder(), Password), testing::IsEmpty());
    EXPECT_THAT(filesHolding(app.dataFolder(), digest), testing::ElementsAre(QString("credentials.json")));
    EXPECT_THAT(filesHolding(app.server.dataFolder(), digest), testing::IsEmpty());
}

TEST_F(SettingsScreens, WithdrawalAsksTwiceAndRemovesTheAccount) {
    app.signIn();
    const QByteArray learner = MyAccount::UserGUID();
    const auto exists = [&] { return app.server.db().exists("SELECT 1 FROM learners WHERE guid = ?", learner); };
    openSettings("tg_Account");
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

TEST_F(SettingsScreens, QuietHoursReachTheServerAsHoursOfTheDay) {
    const auto sentHours = [this](int count) {
        waitForRequests("ChangePushDoNotDisturbTimeNtf", count);
        const auto notice = app.server.last<ChangePushDoNotDisturbTimeNtf>();
        return std::pair<int, int>(*notice.startDoNotDisturbHour, *notice.endDoNotDisturbHour);
    };
    app.signIn();
    openSettings();
    app.screenshot("Settings_Options");
    app.tap("tg_PushDoNotDisturb");
    waitForRequests("UserOptionReq");
    app.tap("Start/tg_PM");
    turnWheel("End", {"08", "09"});
    app.screenshot("Settings_QuietHours");
    closeSettings();
    EXPECT_EQ(sentHours(1), std::pair(22, 9));

    openSettings();
    waitForRequests("UserOptionReq", 2);
    app.tap("End/tg_PM");
    turnWheel("End", {"10", "11", "12"});
    app.tap("Start/tg_AM");
    turnWheel("Start", {"11", "12"});
    closeSettings();
    EXPECT_EQ(sentHours(2), std::pair(0, 12));
}

TEST_F(SettingsScreens, SwitchingPushOffKeepsTheOptionsBelowIt) {
    app.signIn();
    openSettings();
    const auto soundShowsOn = [this] { return app.waitFor("tg_PushMessageSound")->property("on").toBool(); };
    app.tap("tg_PushMessage");
    EXPECT_FALSE(soundShowsOn());
    app.tap("tg_PushMessage");
    EXPECT_TRUE(soundShowsOn());
    app.drag("sd_Loading", {240, 0});
    EXPECT_FLOAT_EQ(MyAccount::GetPopupWordTime(), 1.2f);
    app.screenshot("Settings_Functions");
    waitForRequests("ChangeUserOptionNtf", 2);
    for (const auto& notice : app.server.received<ChangeUserOptionNtf>())
        EXPECT_EQ(*notice.type, UserOptionFlag::PushMessage);
}

TEST_F(SettingsScreens, ChoosingJapaneseTurnsTheInterfaceJapaneseForGood) {
    app.signIn();
    openSettings();
    app.tap("bt_UILanguage");
    app.tapText("日本語");
    EXPECT_EQ(app.findAll("tg_Language").size(), 13);
    app.tap("bt_Confirm");
    app.waitUntilGone("Popup_UGUI_Settings");
    waitForRequests("BuildingInfoReq", 2);
    app.waitForHome();
    app.waitUntilTextShows("コース");

    app.quit();
    app.signIn();
    openSettings();
    EXPECT_EQ(app.waitForText("tg_Account"), "アカウント");
    app.screenshot("Settings_Japanese");
}

TEST_F(SettingsScreens, AnotherCourseLanguageSignsInAgain) {
    app.signIn();
    openSettings();
    app.tap("bt_ContentsLanguage");
    app.tapText("Español (Latin)");
    EXPECT_EQ(app.findAll("tg_Language").size(), 12) << "English is what is learned";
    app.tap("bt_Confirm");
    waitForRequests("AccountDataReq", 2);
    app.waitForHome();
    EXPECT_EQ(*MyAccount::AccountData()->contentsLanguageType, LanguageType::Spanish);
}

TEST_F(SettingsScreens, AnInquiryOpensAMailThatNamesTheAccount) {
    app.signIn();
    openSettings("tg_CS");
    app.screenshot("Settings_Support");
    EXPECT_FALSE(app.isShown("bt_Blog"));
    app.tap("bt_ShowMailComposer");
    app.waitFor("WebView");
    app.tap("bt_Inquiry");
    const QString mail = Device::Instance().record().openedUrls.value(0);
    EXPECT_TRUE(mail.startsWith("mailto:") && mail.contains(MyAccount::NickName())) << qPrintable(mail);
    emit Engine::instance().resumed();
    app.waitUntilTextShows("we will answer");
    app.waitUntilGone("Popup_UGUI_Inquiry");
}

TEST_F(SettingsScreens, ACourseIsRatedOnce) {
    app.signIn();
    AppConfig::Instance().CountryType = CountryType::Korea;
    Popup_UserFeedback::CreateCourseUserFeedback();
    EXPECT_FALSE(app.waitFor("bt_Submit")->isEnabled());
    app.tap("bt_Star4");
    app.type("i_Feedback", "More \"owls\"");
    EXPECT_EQ(app.waitForText("t_Count"), "11/100");
    app.screenshot("Feedback");
    app.tap("bt_Submit");
    waitForRequests("UserDataCollectionNtf2");
    const auto record = app.server.last<UserDataCollectionNtf2>();
    EXPECT_EQ(*record.key, "FeedbackCourse");
    EXPECT_EQ(*record.jsonData, R"({"stars_0":4,"feedback_0":"More \"owls\""})");

    Popup_UserFeedback::CreateCourseUserFeedback();
    app.step(1);
    EXPECT_EQ(app.server.count("CommonFlagValueReq"), 1);
}

TEST_F(SettingsScreens, SetUpNeedsAnApprovedNicknameAndBothAgreements) {
    app.signIn();
    TestClient::guest(app.server, "other").call(ThPacket::Login::UserInfoCompleteReq{.nickname = "Nilo"});
    auto* popup = PopupCreator::CreatePopup<Popup_Account>();
    popup->Init(Popup_Account::Type::CreateAccount, true, true);
    app.tap("tg_PolicyAll");
    for (const auto& [nickname, verdict] :
         {std::pair("M", "at least 2"), {"ab_c", "only letters"}, {"Nilo", "is taken"}, {"Mia", "great nickname"}}) {
        EXPECT_FALSE(popup->IsCompleted());
        app.type("i_NickName", nickname);
        app.waitUntilTextShows(verdict);
    }
    popup->OnChangeInputNickName("Nilo");
    EXPECT_FALSE(popup->IsCompleted()) << "an edit withdraws the approval";

    app.type("i_NickName", "Mina");
    app.tap("tg_Policy2");
    app.waitUntilTextShows("great nickname");
    EXPECT_FALSE(popup->IsCompleted());
    app.tap("tg_Policy2");
    app.screenshot("AccountSetup");
    app.tap("bt_Ok");
    app.waitUntilGone("Popup_Account");
    EXPECT_EQ(MyAccount::NickName(), "Mina");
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
    EXPECT_EQ(app.waitForText("tmp_Notice"), "Two");
    app.tap("bt_Confirm");
    app.tap("bt_Notice");
    EXPECT_EQ(app.waitForText("tmp_Notice"), "One");
    EXPECT_TRUE(app.waitFor("tg_NotToday")->property("on").toBool());
}

TEST_F(SettingsScreens, AdConsentMustBeAnsweredAndARefusalIsKept) {
    app.launchBare();
    PopupCreator::CreatePopup<Popup_GDPR>();
    app.back();
    app.screenshot("Popup_GDPR");
    app.tap("bt_Disagree");
    EXPECT_EQ(Preferences::GetInt("GDPR", -1), 0);
}

TEST_F(SettingsScreens, TheTestersConsoleChangesTheAccount) {
    app.signIn();
    const int rubies = MyAccount::Ruby();
    Popup_Cheat::open();
    app.tap("Ruby/bt_Button0");
    app.waitUntil([&] { return MyAccount::Ruby() == rubies + 100; }, "more rubies");
    EXPECT_EQ(app.waitForText("Ruby/t_Status"), QString::number(rubies + 100));
    app.tap("Attendance/bt_Button0");
    app.waitUntilTextShows("no function");
    EXPECT_EQ(MyAccount::Ruby(), rubies + 100);
}

} // namespace
