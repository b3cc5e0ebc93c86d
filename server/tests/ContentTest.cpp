/*
 * Starts a server for each test and checks the content it hands out: texts, course tables, sync
 * files with their maintenance notices, and card records with meanings and voices. Requests go two
 * ways, as protocol messages through a TestClient and as plain fetches by path, often of URLs that
 * an earlier answer named. The tests first set the server's edition, clock, tutorial or
 * maintenance table, then ask. Course JSON is loaded into ContentsTable, which belongs to the test
 * process and not to the server, so it has to be cleared between tests and between editions.
 */
#include "core/Util.h"
#include "protocol/Contents.h"
#include "protocol/Etc.h"
#include "protocol/Login.h"
#include "protocol/ProtocolUtil.h"
#include "protocol/UserCard.h"
#include "support/TestServer.h"
#include "tables/Card.h"
#include "tables/ContentsTable.h"

#include <numeric>

namespace {

using namespace ThPacket::Etc;
using namespace ThPacket::UserCard;

// GoogleTest builds a new instance for each test, and with it a new server, so a clock, edition or
// maintenance window set by one test does not reach the next.
class Content : public testing::Test {
protected:
    // The tables filled by addFromJson live in this process and would outlast the server, leaving
    // one test's courses to the next. This runs before the server member is destroyed.
    void TearDown() override { Singletons::destroyAll(); }

    // Fetches a URL that the server gave out. Only its path is passed on: the address is checked
    // against the server's own and a query would be dropped, so the path alone must name the
    // resource.
    TestServer::Reply get(const QString& url) const {
        // EXPECT, because ASSERT cannot be used in a function that returns a value. A URL of
        // another address is recorded as a failure, and its path is still asked of the test
        // server.
        EXPECT_TRUE(url.startsWith(server.url())) << url.toStdString();
        return server.request(QUrl(url).path());
    }

    TestServer server;
};

TEST_F(Content, TextsAreSentOnlyToAClientThatLacksThem) {
    TestClient client(server);
    const StringDataAck korean = client.call(StringDataReq{.languageType = LanguageType::Korean});
    const auto texts = ProtocolUtil(Util::BytesDeCompress(korean.data).value()).GetStringList();
    EXPECT_EQ(texts.value("content_category_travel"), "여행");

    // The version must survive a restart: if it changed with each start, a client would be sent
    // all the texts again although it has them.
    server.restart();
    StringDataReq again{.languageType = LanguageType::Korean, .localStringVersion = *korean.stringVersion};
    EXPECT_FALSE(client.call(again).data.isSet());
    // The request still carries the version of the Korean texts, which must not pass for the
    // version of the Japanese ones.
    again.languageType = LanguageType::Japanese;
    EXPECT_TRUE(client.call(again).data.isSet());
}

TEST_F(Content, EachEditionHasItsOwnCoursesAndSyncFile) {
    const std::tuple<LanguageType, QString, ContentsType, int> editions[] = {
        {LanguageType::English, "LumoraEnglish", ContentsType::EverydayLife, 5},
        {LanguageType::Korean, "LumoraKorean", ContentsType::EverydayKorean, 2},
    };
    for (const auto& [edition, folder, firstCourse, courseCount] : editions) {
        server.setEdition(edition);
        // Drops the courses of the edition before, so that the size below counts this edition's
        // alone.
        Singletons::destroyAll();
        ASSERT_TRUE(ContentsTable::addFromJson(TestClient(server).call(TableDataReq{}).courseJson->toUtf8()));
        EXPECT_EQ(ContentsTable::GetContentsInfoList().size(), courseCount);
        EXPECT_EQ(get(ContentsTable::GetCoverImageUrl(firstCourse)).type, "image/jpeg");

        // An edition's folder answers under three names, such as LumoraKorean, LumoraKorean_Dev
        // and LumoraKorean_QA.
        for (const QString suffix : {"", "_Dev", "_QA"}) {
            const auto sync = server.request("/content/" + folder + suffix + "/Version/SyncInfo_v3.json");
            EXPECT_EQ(QJsonDocument::fromJson(sync.body)["version"]["policyInfos"].toArray().size(), 3);
        }
    }
}

TEST_F(Content, TheSyncFileAnnouncesMaintenanceOnlyWhileAWindowRuns) {
    const QDateTime nine(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC);
    server.setClock(nine);
    // The windows are offsets in seconds from nine o'clock: 60 to 1800 is 09:01 to 09:30, 7200 to
    // 9000 is 11:00 to 11:30, and 52200 to 55800 is 23:30 to 00:30 of the next day. The third
    // column marks a window as urgent, here the second one.
    const qint64 at = nine.toSecsSinceEpoch();
    // The last window runs past midnight, so that its notice names both days.
    server.db().run("INSERT INTO maintenance VALUES (?, ?, 0), (?, ?, 1), (?, ?, 0)", at + 60, at + 1800, at + 7200,
                    at + 9000, at + 52200, at + 55800);
    // Fetches the file anew for the clock of the moment. The three policies must be there, and no
    // placeholder left in the text, whether or not a window runs.
    const auto notice = [&] {
        const auto sync = server.request("/content/LumoraEnglish/Version/SyncInfo_v3.json");
        EXPECT_EQ(QJsonDocument::fromJson(sync.body)["version"]["policyInfos"].toArray().size(), 3);
        EXPECT_FALSE(sync.body.contains("{content}"));
        return QJsonDocument::fromJson(sync.body)["serverInspectionNotice"].toObject();
    };
    // A window holds its first second but not its end: 60 and 1799 lie in the first one, 1800 does
    // not. Outside a window the message is empty and nothing is urgent.
    const struct {
        int secondsOn;
        bool inProgress;
        QString message;
        bool urgent;
    } cases[] = {
        {0, false, "", false},
        {60, true, "2026-03-02 09:01–09:30 UTC", false},
        {1799, true, "2026-03-02 09:01–09:30 UTC", false},
        {1800, false, "", false},
        {7300, true, "2026-03-02 11:00–11:30 UTC", true},
        {55000, true, "2026-03-02 23:30 – 2026-03-03 00:30 UTC", false},
        {55800, false, "", false},
    };
    for (const auto& [secondsOn, inProgress, message, urgent] : cases) {
        server.setClock(nine.addSecs(secondsOn));
        const QJsonObject shown = notice();
        EXPECT_EQ(shown["inProgress"].toBool(), inProgress) << secondsOn;
        EXPECT_EQ(shown["message"].toString(), message) << secondsOn;
        EXPECT_EQ(shown["urgent"].toBool(), urgent) << secondsOn;
    }
}

// A window planned to begin where the running one ends, or before, keeps the service down with no break between them:
// the notice names the hour when the last of them is over, which is when the game can be played again.
TEST_F(Content, TheNoticeOfWindowsThatMeetOrOverlapEndsWithTheLastOfThem) {
    const QDateTime nine(QDate(2026, 3, 2), QTime(9, 0), Qt::UTC);
    const qint64 at = nine.toSecsSinceEpoch();
    // 09:00–10:00 meets 10:00–11:00, which 10:30–12:00 overlaps; 12:30–13:00 comes after a break.
    server.db().run("INSERT INTO maintenance VALUES (?, ?, 0), (?, ?, 0), (?, ?, 0), (?, ?, 0)", at, at + 3600,
                    at + 3600, at + 7200, at + 5400, at + 10800, at + 12600, at + 14400);
    // The hours begin with the window running at that moment. At 3600 the first is just over, so
    // they begin at 10:00; at 10799 only the third still runs, so they begin at 10:30. The half
    // hour after 12:00 keeps the last window out of the chain.
    const struct {
        int secondsOn;
        QString message;
    } cases[] = {
        {0, "2026-03-02 09:00–12:00 UTC"},
        {3600, "2026-03-02 10:00–12:00 UTC"},
        {10799, "2026-03-02 10:30–12:00 UTC"},
        {12600, "2026-03-02 12:30–13:00 UTC"},
    };
    for (const auto& [secondsOn, message] : cases) {
        server.setClock(nine.addSecs(secondsOn));
        const auto sync = server.request("/content/LumoraEnglish/Version/SyncInfo_v3.json");
        EXPECT_EQ(QJsonDocument::fromJson(sync.body)["serverInspectionNotice"]["message"].toString(), message)
            << secondsOn;
    }
}

TEST_F(Content, ACardReferenceLeadsToTheRecordInTheLearnersLanguage) {
    using enum LanguageType;
    const std::tuple<LanguageType, ContentsType, int, LanguageType, QString> cases[] = {
        // The edition and the card; the meanings' language and the word's meaning in it.
        {English, ContentsType::EverydayLife, 3, Korean, "버스"},
        {English, ContentsType::EverydayLife, 3, English, "a long road vehicle for many people"},
        // Without Japanese meanings, the English ones.
        {English, ContentsType::EverydayLife, 3, Japanese, "a long road vehicle for many people"},
        {Korean, ContentsType::KoreanWords, 1, English, "milk"},
        {Korean, ContentsType::KoreanWords, 1, Japanese, "牛乳"},
        {Korean, ContentsType::EverydayKorean, 2, Japanese, "会えてうれしい"},
    };
    for (const auto& [edition, course, index, language, meaning] : cases) {
        SCOPED_TRACE((enumName(edition) + " " + enumName(language)).toStdString());
        server.setEdition(edition);
        TestClient client = TestClient::guest(server);
        // BasicCardInfoReq names no language, so the choice has to be stored with the learner
        // before the card is asked for.
        client.call(ThPacket::Contents::ChangeContentsLanguageNtf{.languageType = language});
        const auto info = client.call(BasicCardInfoReq{.contentsType = course, .cardIndex = index}).cardInfo;
        const Card card = Card::fromJson(get(info->cardDBUrl).body).value();
        EXPECT_EQ(card.vocaInterpret, meaning);
        // RIFF is how a WAV file begins, which tells a sound from an error page.
        EXPECT_TRUE(get(card.voiceUrl).body.startsWith("RIFF"));
    }
}

TEST_F(Content, OnlyThoseWhoReadKoreanStartWithKoreanMeaningsAndThoseOnJapaneseScreensWithJapaneseOnes) {
    using namespace ThPacket::Login;
    using enum LanguageType;
    // In these cases a Korean proposal holds only beside a Korean interface and otherwise settles
    // on English, even on a Japanese screen. In the Korean edition an English proposal gives way
    // to a Japanese interface, but not to a Korean one.
    const std::tuple<LanguageType, CountryType, LanguageType, LanguageType, LanguageType, LanguageType> cases[] = {
        // The edition; the country and its first language; the profile's proposal and interface language, and what
        // they lead to.
        {English, CountryType::Korea, Korean, Korean, Korean, Korean},
        {English, CountryType::Korea, Korean, Korean, English, English},
        {English, CountryType::Global, English, Korean, Korean, Korean},
        {English, CountryType::Global, English, Korean, English, English},
        {English, CountryType::Global, English, Korean, Japanese, English},
        {English, CountryType::Japan, English, Japanese, Japanese, Japanese},
        {Korean, CountryType::Japan, Japanese, Japanese, Japanese, Japanese},
        {Korean, CountryType::Global, English, English, Japanese, Japanese},
        {Korean, CountryType::Global, English, English, English, English},
        {Korean, CountryType::Global, English, English, Korean, English},
    };
    server.setTutorial(true); // a profile proposes its meanings amid the tutorial
    // Counts up so that each case signs in as a new guest, not as one whose language an earlier
    // case has settled. It also labels failures: 1 is the first case.
    int device = 0;
    for (const auto& [edition, country, first, proposed, interface, settled] : cases) {
        server.setEdition(edition);
        TestClient client(server);
        client.call(AuthenticationReq{
            .deviceID = QString::number(++device), .loginType = LoginType::Guest, .countryType = country});
        // Checked before the profile is sent, when only edition and country can have decided.
        // Japan, for one, starts with English in the English edition and with Japanese in the
        // Korean one.
        EXPECT_EQ(*client.account()->contentsLanguageType, first) << device;
        client.call(UserInfoCompleteReq{.contentsLanguageType = proposed, .UILanguageType = interface});
        EXPECT_EQ(*client.account()->contentsLanguageType, settled) << device;
    }
}

// A profile sent again once the tutorial is over, as with an agreement to new terms, leaves the meanings that the
// learner chose in the settings, whatever it proposes.
TEST_F(Content, AnAgreementToNewTermsAfterTheTutorialKeepsTheMeaningsChosen) {
    using namespace ThPacket::Login;
    using enum LanguageType;
    server.setTutorial(true);
    TestClient client = TestClient::guest(server);
    client.call(UserInfoCompleteReq{.nickname = "Mia", .contentsLanguageType = Korean, .UILanguageType = Korean});
    ASSERT_EQ(*client.account()->contentsLanguageType, Korean) << "taken amid the tutorial";
    client.call(TutorialFinishReq{});
    client.call(ThPacket::Contents::ChangeContentsLanguageNtf{.languageType = Japanese});
    ASSERT_EQ(*client.account()->contentsLanguageType, Japanese);
    // Proposes the same languages that were accepted above, so the finished tutorial is what makes
    // the difference.
    client.call(UserInfoCompleteReq{.thirdPartyOffer = true, .contentsLanguageType = Korean, .UILanguageType = Korean});
    EXPECT_EQ(*client.account()->contentsLanguageType, Japanese);
}

TEST_F(Content, AnUnknownCardIsRefusedAloneAndLeftOutOfAList) {
    TestClient client = TestClient::guest(server);
    constexpr auto Course = ContentsType::TravelWords;
    EXPECT_EQ(client.statusOf(BasicCardInfoReq{.contentsType = Course, .cardIndex = 999}), 400);

    // The answer keeps the order of the request: without 999, card 2 comes first and card 1
    // second.
    const auto list = client.call(BasicCardInfoListReq{.contentsType = Course, .cardIndexes = QList{2, 999, 1}});
    ASSERT_EQ(list.cardInfos->size(), 2);
    EXPECT_EQ(*list.cardInfos->first()->vocabulary, "luggage");
}

TEST_F(Content, AListAsksForNoMoreCardsThanItsCourseHolds) {
    TestClient client = TestClient::guest(server);
    constexpr auto Course = ContentsType::TravelWords;
    ASSERT_TRUE(ContentsTable::addFromJson(client.call(TableDataReq{}).courseJson->toUtf8()));
    const int cardCount = ContentsTable::GetContentsInfo(Course)->totalCardCount;
    // Card indexes start at 1, so iota fills the list with 1 up to the course's card count.
    QList<int> everyCard(cardCount);
    std::iota(everyCard.begin(), everyCard.end(), 1);
    // Has to come before the next check, where `everyCard << 1` appends to this very list and
    // leaves it one entry over the limit.
    EXPECT_EQ(client.call(BasicCardInfoListReq{.contentsType = Course, .cardIndexes = everyCard}).cardInfos->size(),
              cardCount);

    // One card asked for many times over would make an answer a hundred times the request's size.
    EXPECT_EQ(client.statusOf(BasicCardInfoListReq{.contentsType = Course, .cardIndexes = everyCard << 1}), 413);
    // The limit counts entries, not different cards: all of these name card 1.
    EXPECT_EQ(client.statusOf(BasicCardInfoListReq{.contentsType = Course, .cardIndexes = QList<int>(200'000, 1)}),
              413);
}

} // namespace
