/*
 * Runs the services that talk to the outside world against a test server of their own, which can
 * replace an answer, delay it or make it fail. A test starts a manager, steps the engine until the
 * answer has been handled, and then checks the settings, the requests the server received or the
 * addresses the device was told to open. The last two tests need no server: one checks pure
 * address handling, the other feeds in a device's answer directly.
 */
#include "content/tables/TableManager.h"
#include "engine/Device.h"
#include "engine/Preferences.h"
#include "engine/UtilPlayerPrefs.h"
#include "services/ads/AppLovinMaxManager.h"
#include "services/device/NativeShareManager.h"
#include "services/device/PermissionRequester.h"
#include "services/links/DynamicLinksManager.h"
#include "services/remote/GeolocationGetter.h"
#include "services/remote/RemoteConfigManager.h"
#include "services/tests/ServicesTest.h"
#include "services/web/UrlExtension.h"
#include "services/web/WebPageManager.h"
#include "services/web/WebViewObject.h"
#include "support/TestServer.h"
#include "tables/StringTable.h"

namespace {

using Key = RemoteConfigManager::KeyType;

class Outside : public ServicesTest {
protected:
    // The server is a member, so it is already there when this body asks for its address.
    Outside() { AppConfig::Instance().IPAdress = server.url(); }

    static const QStringList& opened() { return Device::Instance().record().openedUrls; }

    TestServer server;
};

TEST_F(Outside, FetchedSettingsReplaceOnlyTheirOwnDefaults) {
    // One number sent as text, and one text that is no number.
    server.replace("services/settings", R"({"PRON_SCORE": "75", "POOR_WORD_SCORE": "many"})");
    auto& settings = RemoteConfigManager::Instance();
    settings.InitializeFirebase();
    ASSERT_TRUE(stepUntil([&] { return settings.IsCompleted(); }));
    EXPECT_EQ(settings.GetIntValue(Key::PRON_SCORE), 75);
    // A value that was fetched but cannot be read gives 0 and not the default. The keys below were
    // not in the answer and keep theirs.
    EXPECT_EQ(settings.GetIntValue(Key::POOR_WORD_SCORE), 0);
    EXPECT_EQ(settings.GetIntValue(Key::FIRST_LEARNING_LIMIT_CARD_COUNT), -1);
    EXPECT_EQ(settings.GetDoubleValue(Key::SPEAKING_NOISE_MIN), 0.18);
    EXPECT_TRUE(settings.GetBoolValue(Key::ENABLE_SHOP_WEB_RENDING));
    EXPECT_FALSE(settings.GetBoolValue(Key::BETA_EXP_ENABLE));
}

TEST_F(Outside, SilentServicesTimeOutIntoTheDefaultsAndTheLocale) {
    // Each answer under this path is held back 20 seconds, longer than the services wait, and that
    // goes for repeated requests too.
    server.inject("services/", {.times = TestServer::Always, .delayMs = 20000});
    Device::Instance().setSystemLocale(QLocale("ja_JP"));
    auto& settings = RemoteConfigManager::Instance();
    settings.InitializeFirebase();
    GeolocationGetter::Instance().Init();
    ASSERT_TRUE(stepUntil([&] { return settings.isSettled() && GeolocationGetter::Instance().IsComplete(); }));
    // Settled means that the wait is over, completed that the settings really came. After a
    // timeout only the first is true.
    EXPECT_FALSE(settings.IsCompleted());
    EXPECT_EQ(settings.GetIntValue(Key::PRON_SCORE), 60);
    EXPECT_EQ(AppConfig::Instance().CountryType, CountryType::Japan);
    server.heal();
}

TEST_F(Outside, TheLookUpDecidesTheCountryOfTheEnglishEditionOnly) {
    // Japan is the answer in none of the cases, so the locale cannot be mistaken for the result of
    // the look-up.
    Device::Instance().setSystemLocale(QLocale("ja_JP"));
    // The code has to be in capitals: "kr" is not recognised and gives Global. In the Korean
    // edition even "KR" does.
    for (const auto& [edition, code, country] : {std::tuple{LanguageType::English, "KR", CountryType::Korea},
                                                 {LanguageType::English, "kr", CountryType::Global},
                                                 {LanguageType::Korean, "KR", CountryType::Global}}) {
        AppConfig::Instance().AppType = edition;
        server.heal();
        server.replace("country/json", QByteArray(R"({"status": "success", "countryCode": ")") + code + "\"}");
        std::optional<CountryType> decided;
        // The country is read inside the callback, which shows that it is decided before
        // OnComplete is called.
        GeolocationGetter::Instance().OnComplete =
            Callback<>::permanent([&] { decided = AppConfig::Instance().CountryType; });
        GeolocationGetter::Instance().Init();
        ASSERT_TRUE(stepUntil([&] { return decided.has_value(); }));
        EXPECT_EQ(decided, country);
    }
}

TEST_F(Outside, TheLookUpReadsTheTablesAgainOnlyForAnotherInterfaceLanguage) {
    UtilPlayerPrefs::SetUILanguageType(LanguageType::English);
    TableManager::ReadAllTables(false);
    const QString english = StringTable::GetString("card_tier_1");
    QObject watcher;
    int readings = 0;
    QObject::connect(&StringTable::Instance(), &StringTable::changed, &watcher, [&readings] { ++readings; });
    for (const auto& [language, isRead] : {std::pair{LanguageType::English, false}, {LanguageType::Japanese, true}}) {
        UtilPlayerPrefs::SetUILanguageType(language);
        // Reset after the language is set, so that only readings caused by the look-up are
        // counted.
        readings = 0;
        bool isDone = false;
        GeolocationGetter::Instance().OnComplete = Callback<>::permanent([&isDone] { isDone = true; });
        GeolocationGetter::Instance().Init();
        ASSERT_TRUE(stepUntil([&isDone] { return isDone; }));
        EXPECT_EQ(readings > 0, isRead) << Language::name(language).toStdString();
    }
    EXPECT_NE(StringTable::GetString("card_tier_1"), english) << "the tables are in the new language";
}

TEST_F(Outside, AFailedAdLoadWaitsTwiceAsLongEachTimeUpToAMinute) {
    // Seven failures, then the eighth attempt succeeds.
    server.inject("services/ads", {.times = 7, .status = 500});
    auto& ads = AppLovinMaxManager::Instance();
    ads.Init();
    ASSERT_TRUE(stepUntil([&] { return ads.isAdReady(); }, 300));
    // The waits double from 2 seconds and stop growing at 64, so the seven add up to 190. The
    // limit of 300 above leaves room for that.
    EXPECT_NEAR(GameClock::now(), 2 + 4 + 8 + 16 + 32 + 64 + 64, 1);
}

// Consent withdrawn while the ad asked for with it is still on its way: that one is let go, and the ad that is ready
// was asked for without.
TEST_F(Outside, AConsentWithdrawnWhileAnAdComesHasTheNextOneFetchedWithout) {
    // Set before Init(), so that the first request is made with consent. It is withdrawn before
    // the engine takes a step, while that request is still open.
    Preferences::SetInt("GDPR", 1);
    auto& ads = AppLovinMaxManager::Instance();
    ads.Init();
    ads.SetHasUserConsent(false);
    ASSERT_TRUE(stepUntil([&] { return ads.isAdReady(); }));
    const auto asked = server.queries("services/ads");
    ASSERT_EQ(asked.size(), 2);
    EXPECT_EQ(asked.first().value("consent"), "1");
    EXPECT_EQ(asked.last().value("consent"), "0");
}

TEST_F(Outside, EveryPageThatTheGameOpensExistsInEveryLanguage) {
    using namespace WebPageManager;
    QStringList addresses;
    for (const auto language : {LanguageType::German_DE, LanguageType::Korean, LanguageType::Japanese}) {
        AppConfig::Instance().UILanguageType = language;
        for (const auto type : {FAQType::FAQ, FAQType::Ranking, FAQType::Subscription})
            OpenFAQ(type);
        OpenTerms();
        OpenPrivacy();
        OpenPolicy();
        // These two are only returned and never opened, so they are collected by hand, once per
        // language since they depend on it.
        addresses << inquiryAddress() << coursePreviewPattern().replace("{0}", "32");
    }
    OpenBlog();

    QSet<QByteArray> pages;
    for (const QString& address : addresses + opened()) {
        // The server's address ends in a slash; cutting one character less keeps it as the start
        // of the path.
        const auto reply = server.request(address.mid(server.url().size() - 1));
        EXPECT_EQ(reply.status, 200) << address.toStdString();
        pages << reply.body;
    }
    // Three languages with eight pages each (three FAQs, three legal texts, the inquiry and the
    // preview) and one blog make 25. Being a set, it also fails when two addresses show the same
    // page.
    EXPECT_EQ(pages.size(), 25);
}

TEST_F(Outside, APageReadWithoutABrowserKeepsItsBlocksApart) {
    // Covers what has to end a line: headings, paragraphs and sections, with tag names in either
    // case and with attributes.
    server.replace("services/site/page", "<h1>Small Talk</h1><p>Meet a colleague.</p><section>With confidence</section>"
                                         "<SECTION class=\"lines\">It is nice to meet you.</SECTION>"
                                         "<article>Lunch</article><footer>Join us?</footer>");
    WebViewObject page;
    page.LoadURL(server.url() + "services/site/page");
    ASSERT_TRUE(stepUntil([&] { return !page.property("pageText").toString().isEmpty(); }));
    EXPECT_EQ(page.property("pageText").toString(),
              "Small Talk\nMeet a colleague.\nWith confidence\nIt is nice to meet you.\nLunch\nJoin us?");
}

TEST_F(Outside, AShortLinkIsAskedForWithTheAppsIdsAndAShortPath) {
    auto& links = DynamicLinksManager::Instance();
    links.InitializeFirebase();
    QString made;
    // The link is made by the server, so it arrives through the callback some steps later.
    links.CreateUrl("message=mycard",
                    Callback<QString, QString>::permanent([&](const QString& link, const QString&) { made = link; }));
    ASSERT_TRUE(stepUntil([&] { return !made.isEmpty(); }));
    EXPECT_TRUE(made.startsWith(links.shortLinkPrefix()));
    // The path after the prefix has a fixed length of 12 characters.
    EXPECT_EQ(made.size() - links.shortLinkPrefix().size(), 12) << made;

    const QMap<QString, QString> query = server.queries("services/links").value(0);
    EXPECT_EQ(query.value("suffix"), "SHORT");
    EXPECT_EQ(query.value("apn"), "example.lumora.lumoraenglish");
    EXPECT_EQ(query.value("ibi"), "example.lumora.lumoraenglish");
    EXPECT_TRUE(query.contains("isi"));
}

TEST_F(Outside, MailAndTextMessagesAreEscaped) {
    // The body holds a backslash and an n, not a line break, and the pair is turned into %0a. A
    // space becomes %20 and not a plus sign, while a real plus is escaped.
    NativeShareManager::SendEmail("help@example.org", "A b+c", "One\\nTwo&Three");
    NativeShareManager::SendSMS({}, "Join me?");
    EXPECT_EQ(opened(), QStringList({"mailto:help@example.org?subject=A%20b%2bc&body=One%0aTwo%26Three",
                                     "sms:?body=Join%20me%3F"}));
}

TEST(UrlExtension, WritesOneQuestionMarkAndEncodes) {
    const UrlExtension::Query pairs{{"a", "1"}, {"b", "x&y z"}};
    // The three cases differ in what the address already has: no question mark, a bare one, or a
    // query with a fragment. New pairs follow an existing query with "&" and stay in front of the
    // fragment.
    EXPECT_EQ(UrlExtension::SetUrlQuery("http://h/p", pairs), "http://h/p?a=1&b=x%26y%20z");
    EXPECT_EQ(UrlExtension::SetUrlQuery("http://h/p?", pairs), "http://h/p?a=1&b=x%26y%20z");
    EXPECT_EQ(UrlExtension::SetUrlQuery("http://h/p?x=1#top", pairs), "http://h/p?x=1&a=1&b=x%26y%20z#top");
    // A bar separates pairs just as "&" does. A key that occurs twice gives no result at all,
    // rather than the first or last value.
    EXPECT_EQ(UrlExtension::ParseUrlQueryString("http://h/?a=1|b=2"), UrlExtension::Query({{"a", "1"}, {"b", "2"}}));
    EXPECT_FALSE(UrlExtension::ParseUrlQueryString("http://h/?a=1&a=2"));
}

TEST_F(ServicesTest, ReadsTheDevicesAnswerToPermissionRequests) {
    using enum PermissionRequester::AndroidPermissions;
    auto& requester = PermissionRequester::Instance();
    bool wasHeard = false;
    QObject::connect(&requester, &PermissionRequester::OnResultPermissionsRequest, [&](auto permissions, auto granted) {
        // The two lists go together by position. An unknown name is kept as UNDEFINED, so the
        // positions still match, and its "-1" counts as not granted.
        wasHeard = permissions == QList{CAMERA, RECORD_AUDIO, UNDEFINED} && granted == QList{true, false, false};
    });
    requester.OnResultPermission("android.permission.CAMERA/true,android.permission.RECORD_AUDIO/false,other/-1");
    // Checked without a step in between, so the signal has to be sent during the call itself.
    EXPECT_TRUE(wasHeard);
}

} // namespace
