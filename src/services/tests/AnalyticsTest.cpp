/*
 * Sends events, user properties, install data and test groups through the analytics managers and
 * checks what each service was given. What the managers write is read back with logged(), one
 * service at a time, while requests to the server end up in the fixture's lists. Tests that look
 * at services other than "product" call goLive() first, because away from the live server those
 * hear nothing. Going live leaves a start event of its own with them, so such tests expect it,
 * skip it or look at the last record.
 */
#include "core/DataFolder.h"
#include "core/UtilApp.h"
#include "engine/Preferences.h"
#include "model/iOSKeyChain.h"
#include "services/FirebaseManager.h"
#include "services/analytics/AnalyticsManager.h"
#include "services/analytics/AppsFlyerManager.h"
#include "services/remote/GroupTestManager.h"
#include "services/tests/ServicesTest.h"

namespace {

class Analytics : public ServicesTest {
protected:
    // Start() has to run while the app counts as not connected; the switch to Real comes after it,
    // so that events logged from then on go to the live services too.
    static AnalyticsManager& goLive() {
        AppConfig::Instance().ConnectType = PacketConst::ConnectType::NotConnect; // So that nothing is fetched.
        FirebaseManager::Instance().Start();
        AppConfig::Instance().ConnectType = PacketConst::ConnectType::Real;
        return AnalyticsManager::Instance();
    }
};

TEST_F(Analytics, AwayFromTheLiveServerOnlyTheProductServiceHearsAndParametersNeverCarryOver) {
    auto& analytics = AnalyticsManager::Instance();
    analytics.SetLogEventParameter("Won", true);
    // An invalid QVariant stands for a parameter without a value; it is dropped and not written as
    // an empty text.
    analytics.SetLogEventParameter("Null", QVariant());
    analytics.LogLearning("Result", false, true);
    analytics.LogEventAmplitude("Next");
    analytics.LogFirstTimeExperience(FirstTimeLog::OnBuilding);

    EXPECT_EQ(logged("product"), QVariantList({"[[Learning]] Result", "Next"}));
    // The boolean arrives as the text "True". "Next" has an empty map because "Result" used up the
    // pending parameters.
    EXPECT_EQ(logged("product", "parameters"), QVariantList({QVariantMap{{"Won", "True"}}, QVariantMap()}));
    EXPECT_TRUE(logged("social").isEmpty());
    // The first-time step is held back as well: it reaches neither the server nor, by the list
    // above, the product service.
    EXPECT_TRUE(requests.steps.isEmpty());
}

TEST_F(Analytics, EachServiceGetsNamesThatItAccepts) {
    auto& analytics = goLive();
    analytics.SetLogEventParameter("Room [A]", "a-b c");
    analytics.LogEvent("Friends - Invite", true, false, false);
    analytics.LogEvent("[[Payment]] Buy Keys (10)");
    analytics.SetUserProperty("Tutorial Survey Response With Content", 3);

    // A character that the platform service does not take becomes one underscore, so " - " turns
    // into three. The payment name loses all but its product there: "[[Payment]] Buy Keys (10)"
    // becomes "Keys_10", whereas the attribution service gets it unchanged.
    EXPECT_EQ(logged("platform"), QVariantList({"User_Start_Lumora", "User_Friends___Invite", "Keys_10"}));
    EXPECT_EQ(logged("platform", "parameters").last(), QVariantMap({{"Room_A", "a_b_c"}}));
    EXPECT_EQ(logged("social").last(), "Payment_Buy_Keys_10");
    EXPECT_EQ(logged("attribution").last(), "[[Payment]] Buy Keys (10)");
    // The property name is cut to 24 characters, which "Tutorial_Survey_Response" fills exactly,
    // and the number is sent as text.
    EXPECT_EQ(logged("platform", "properties").last(), QVariantMap({{"Tutorial_Survey_Response", "3"}}));
}

TEST_F(Analytics, AUserActionKeptFromTheProductServiceReachesTheOthersWithItsParameters) {
    auto& analytics = goLive();
    analytics.logUserAction("Coupon", {{"Code", "GIFT25"}}, false);
    analytics.logUserAction("Quest");

    // mid(1) skips the start event. That event has a parameters member too, which is why the
    // coupon's parameters are at index 1 below.
    EXPECT_EQ(logged("social").mid(1), QVariantList({"User_Coupon", "User_Quest"}));
    EXPECT_EQ(logged("social", "parameters").at(1), QVariantMap({{"Code", "GIFT25"}}));
    EXPECT_EQ(logged("product"), QVariantList({"[[User]] Quest"}));
    EXPECT_EQ(requests.events, QStringList{"[[User]] Quest"}) << "nor the server's event log";
}

TEST_F(Analytics, APaymentRequestNamesItsProduct) {
    // The product number travels as a parameter, in text form, and the name only tells which
    // product it is.
    goLive().LogRequestRevenue("Combo Revival", 21);
    EXPECT_EQ(logged("platform").last(), "Request_Payment___Combo_Revival");
    EXPECT_EQ(logged("platform", "parameters").last(), QVariantMap({{"Product_Index", "21"}}));
}

TEST_F(Analytics, TheFunnelCatchesUpOnceButRepeatsTheCardCount) {
    auto& analytics = goLive();
    // The second visit must add nothing: the step and those before it have been reported by then.
    for (int visit = 0; visit < 2; ++visit) {
        analytics.SetLogEventParameter("Contents Type", "EverydayLife");
        analytics.LogFirstTimeExperience(FirstTimeLog::OnBuilding);
    }
    // One call reports the step itself and the 17 before it that were never logged, with "On
    // Building" last.
    ASSERT_EQ(requests.steps.size(), 18);
    EXPECT_EQ(requests.steps.last(), "[[First Open]] On Building");
    // The pending parameter belongs to the step that was asked for. The records before it keep
    // empty maps, so catching up does not use the parameter up.
    EXPECT_EQ(logged("social", "parameters").count(QVariantMap()), 18);
    EXPECT_EQ(logged("social", "parameters").last(), QVariantMap({{"Contents Type", "EverydayLife"}}));

    // The number becomes part of the step's name. Unlike the building step, this one is reported
    // each time it is logged.
    analytics.LogFirstTimeExperience(FirstTimeLog::ObtainCards, 3);
    analytics.LogFirstTimeExperience(FirstTimeLog::ObtainCards, 3);
    EXPECT_EQ(requests.steps.count("[[First Open]] Obtain Cards 3"), 2);
}

TEST_F(Analytics, ACampaignIsReportedOnceForAnInstall) {
    auto& attribution = AppsFlyerManager::Instance();
    // The same setting comes under two keys, and "af_adset" wins over "adset". The emoji is
    // stripped from its value, and a JSON null is read as the text "null".
    const QString data = R"({"af_status": "Non-organic", "adset": "old", "af_adset": "new😀", "campaign": null})";
    attribution.onConversionDataSuccess(data);
    EXPECT_EQ(attribution.conversion().AdSet, "new");
    EXPECT_EQ(attribution.conversion().Campaign, "null");

    attribution.onConversionDataSuccess(data);
    // The repeated data is not taken in again: the ad set now reads "null", and neither the
    // request nor the two events occur a second time.
    EXPECT_EQ(attribution.conversion().AdSet, "null");
    EXPECT_EQ(requests.asked, QStringList{"conversion"});
    EXPECT_EQ(logged("product"), QVariantList({"InstallByAF", "ucd_adset"}));
}

// A guest signs in with the device id alone.
TEST_F(Analytics, TheServicesKnowTheDeviceByAnIdThatSignsNobodyIn) {
    goLive().SetUserAccount();
    const QString id = iOSKeyChain::analyticsId();
    const QVariantList told = logged("product", "userId") + logged("attribution", "userId");
    // The two services hold three user ids between them, and each has to be the same one.
    EXPECT_EQ(told, QVariantList(3, QVariant(id))) << "one id, so that what they hear joins up";
    EXPECT_THAT(id.toStdString(), testing::MatchesRegex("[0-9a-f]{32}"));
    EXPECT_NE(id, iOSKeyChain::GetUUID());

    // With the stored key gone a new one is made, so the same device gets another id.
    Preferences::DeleteKey("AnalyticsIdKey");
    EXPECT_NE(iOSKeyChain::analyticsId(), id) << "a hash that only this device's key makes";
}

TEST_F(Analytics, ALineCutShortTakesNoLineAfterItWithIt) {
    AnalyticsFile::append("product", {{"event", "Before"}});
    QFile file(DataFolder::filePath("analytics.jsonl"));
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write(R"({"service": "product", "ev)");
    // Closing flushes the fragment, which has no line end, so that it is in the file before the
    // next append. That append must start a line of its own, or "After" would be lost with the
    // fragment.
    file.close();
    AnalyticsFile::append("product", {{"event", "After"}});
    EXPECT_EQ(logged("product"), QVariantList({"Before", "After"}));
}

TEST_F(Analytics, TestGroupsAreReportedForTheirCourseAndOneWithoutATitleSpoilsNoOther) {
    const QString json = R"([{"group": "Old"}, {"type": "A", "group": "5", "filename": "first"},
        {"type": "A", "group": "No", "contentsType": "30"}, {"type": "B", "group": "New", "contentsType": "5"}])";
    auto& groups = GroupTestManager::Instance();
    // Each call takes the entries of the course it is given: A without a course goes with None, B
    // with course 5, which is EverydayLife. The entry for course 30 fits neither, so its "No" does
    // not overwrite A. Group "5" is given by number and reads as Apply.
    groups.Init(json, ContentsType::None);
    groups.Init(json, ContentsType::EverydayLife);
    // An empty answer leaves the groups as they were.
    groups.Init({}, ContentsType::None);
    EXPECT_EQ(groups.GetGroupType("A"), GroupTestGroupType::Apply);
    EXPECT_EQ(groups.GetFileName("A"), "first");
    EXPECT_EQ(logged("product", "properties"), QVariantList({QVariantMap{{"A", "Apply"}}, QVariantMap{{"B", "New"}}}));

    AppConfig::Instance().ConnectType = PacketConst::ConnectType::NotConnect;
    groups.Init(R"([{"type": "A", "group": "Yes", "contentsType": "Nonsense"}])", ContentsType::None);
    // An entry whose course cannot be read is not taken as one for None, and the A from before is
    // gone too.
    EXPECT_FALSE(groups.IsExistTest("A"));
}

TEST_F(Analytics, ATestersGroupsStandInForTheServersOfTheSameTest) {
    // An override reads test=group, with an optional :filename after it. The first replaces the
    // server's group and file, the second adds a test that the server did not send and has an
    // empty file name.
    AppConfig::Instance().TestGroupOverrides = {"Tutorial=New:Tutorial_2", "TutorialTypeABTest=Apply"};
    auto& groups = GroupTestManager::Instance();
    groups.Init(R"([{"type": "Tutorial", "group": "Old", "filename": "Tutorial_1"}, {"type": "B", "group": "No"}])",
                ContentsType::None);
    EXPECT_EQ(groups.GetGroupType("Tutorial"), GroupTestGroupType::New);
    EXPECT_EQ(groups.GetFileName("Tutorial"), "Tutorial_2");
    EXPECT_EQ(groups.GetGroupType("TutorialTypeABTest"), GroupTestGroupType::Apply);
    EXPECT_EQ(groups.GetFileName("TutorialTypeABTest"), "");
    EXPECT_EQ(groups.GetGroupType("B"), GroupTestGroupType::No) << "the server's others stay";
    // A failed EXPECT does not leave the test, so the shared settings are cleared even then.
    AppConfig::Instance().TestGroupOverrides.clear();
}

} // namespace
