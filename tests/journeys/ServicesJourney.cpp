#include "core/WallClock.h"
#include "engine/Device.h"
#include "engine/Engine.h"
#include "engine/LocalNotifications.h"
#include "engine/RunningGame.h"
#include "exam/Popup_Exam.h"
#include "lesson/engine/LearningScene.h"
#include "model/HomeState.h"
#include "model/MyAccount.h"
#include "operations/Store.h"
#include "protocol/Etc.h"
#include "protocol/Login.h"
#include "protocol/Store.h"
#include "server/Database.h"
#include "services/ads/AppLovinMaxManager.h"
#include "services/ads/AppStoreReviewControl.h"
#include "services/links/DynamicLinksManager.h"
#include "services/links/PushNotificationManager.h"
#include "services/store/Popup_PremiumWebView.h"
#include "services/store/Popup_UGUI_HotDeal.h"
#include "shop/ShopExtensions.h"
#include "support/Journey.h"
#include "support/JourneyHome.h"
#include "support/JourneyLesson.h"
#include "tables/CommonConfigTable.h"
#include "tables/LevelUpTable.h"
#include "tables/UtilContents.h"
#include "tables/shop/InAppProductTable.h"

namespace {

class Services : public Journey {
protected:
    void showAd(ADRewardType reward = ADRewardType::Ruby) {
        auto& ads = AppLovinMaxManager::Instance();
        ads.Init();
        app.waitUntil([&] { return ads.isAdReady(); }, "an ad");
        ads.ShowAD(reward);
    }

    /// Signs in to a hot deal of an hour, a minute and a second left, and waits for its countdown.
    void showHotDeal() {
        using namespace ThPacket::Store;
        app.signIn();
        EventInAppProductInfoAck deal;
        deal.productIndex = 1;
        deal.remainSecond = 3661;
        deal.popupBanner = true;
        app.server.answer<EventInAppProductInfoReq>(deal);
        Packet::Store::EventInAppProductInfoRequest(true);
        app.waitUntilTextShows("01:00:59");
    }

    static const QStringList& opened() { return Device::Instance().record().openedUrls; }
};

TEST_F(Services, OnlyAnAdWatchedToItsEndPaysARuby) {
    app.signIn();
    const int rubies = MyAccount::Ruby();
    showAd();
    app.tap("Popup_GDPR/bt_Disagree"); // Asked once, before the first ad.
    app.waitFor("Popup_RewardedAd");
    app.step(2);
    app.screenshot("Popup_RewardedAd");
    app.back();
    app.step(10);
    EXPECT_EQ(app.server.count("AdRewardRubyReq"), 0);

    showAd();
    app.waitUntilTextShows("You got your reward!");
    EXPECT_EQ(MyAccount::Ruby(), rubies + 1);
    EXPECT_FALSE(app.isShown("Popup_RewardedAd"));
}

// A link to one of home's tabs that comes while an ad plays waits for the ad's end, which pays as ever.
TEST_F(Services, ALinkToAHomeTabWaitsUntilTheAdHasPlayedToItsEnd) {
    app.signIn();
    const int rubies = MyAccount::Ruby();
    showAd();
    app.tap("Popup_GDPR/bt_Disagree");
    app.waitFor("Popup_RewardedAd");
    app.step(1);
    ASSERT_TRUE(RunningGame::send(app.dataFolder(), "lumora://english/playapp?message=mycard"));
    app.step(2);
    EXPECT_TRUE(app.isShown("Popup_RewardedAd")) << "the link leaves the ad playing";
    EXPECT_FALSE(app.isShown("Popup_UGUI_MyCard"));
    app.waitUntilTextShows("You got your reward!");
    EXPECT_EQ(MyAccount::Ruby(), rubies + 1);
    app.waitFor("Popup_UGUI_MyCard");
}

// The ad that the attendance offers pays the first day's reward again, which the purse shows at once.
TEST_F(Services, TheAttendancesAdPutsItsBonusInThePurse) {
    app.signIn();
    showAd(ADRewardType::BonusAttendance);
    app.tap("Popup_GDPR/bt_Disagree");
    app.waitUntilTextShows("You got your reward!");
    app.waitUntil([this] { return app.server.count("AdRewardAttendanceReq") > 0; }, "the bonus asked for");
    const auto [rubies, keys] =
        *app.server.db().row<int, int>("SELECT rubies, gold_keys FROM learners WHERE guid = ?", MyAccount::UserGUID());
    EXPECT_EQ(MyAccount::Ruby(), rubies);
    EXPECT_EQ(MyAccount::GoldKey(), keys);
}

TEST_F(Services, AnAdPastTheDaysLastPaidOneSaysThatNothingWasPaid) {
    app.signIn();
    const int rubies = MyAccount::Ruby();
    // The day's five paid ads were watched elsewhere, after this game last counted them. The server runs on the real
    // clock, whose day is the service's.
    const qint64 today = WallClock::toServiceTime(QDateTime::currentDateTimeUtc()).date().toJulianDay();
    for (int ad = 0; ad < 5; ++ad) {
        app.server.db().run("INSERT INTO ruby_ad_views SELECT id, ? FROM learners WHERE guid = ?", today,
                            MyAccount::UserGUID());
    }
    showAd();
    app.tap("Popup_GDPR/bt_Disagree");
    app.waitUntilTextShows("You've had all of today's free rubies.");
    EXPECT_FALSE(app.showsText("You got your reward!"));
    EXPECT_EQ(MyAccount::Ruby(), rubies);
}

// Rubies spent on another phone leave the server's count below this phone's even with the ad's ruby in it: the ad
// paid, and says so.
TEST_F(Services, AnAdWatchedAfterRubiesWentOnAnotherPhoneSaysItPaid) {
    app.signIn();
    const int rubies = MyAccount::Ruby();
    ASSERT_GE(rubies, 30);
    app.server.db().run("UPDATE learners SET rubies = rubies - 30 WHERE guid = ?", MyAccount::UserGUID());
    showAd();
    app.tap("Popup_GDPR/bt_Disagree");
    app.waitUntilTextShows("You got your reward!");
    EXPECT_FALSE(app.showsText("You've had all of today's free rubies."));
    EXPECT_EQ(MyAccount::Ruby(), rubies - 30 + 1);
}

TEST_F(Services, AReviewIsAskedForOnceAndRewardedOnce) {
    app.signIn();
    const int keys = MyAccount::GoldKey();
    MyAccount::SetExp(LevelUpTable::GetLevelInfoByLevel(4)->AccumulationExp + 1);
    AppStoreReviewControl review;
    review.Check();
    review.Check();
    app.step(0.5);
    EXPECT_EQ(app.findAll("Popup_UGUI_MessageBox").size(), 1);
    app.tap("bt_Yes");
    EXPECT_TRUE(opened().value(0).startsWith("market://details?id="));

    for (int visit = 0; visit < 2; ++visit) {
        Engine::instance().setPaused(true);
        Engine::instance().setPaused(false);
        app.waitUntilTextShows("Thank you for your review.");
    }
    EXPECT_EQ(app.server.count("ReviewEventRewardReq"), 1);
    EXPECT_EQ(MyAccount::GoldKey(), keys + CommonConfigTable::BonusGoldKey().ReviewEvent);
}

/// The reward's answer names only the keys that it pays. A purchase answered while it was on its way brings the
/// server's balance, which holds the reward already: the purse shows the server's count, not the reward twice.
TEST_F(Services, AReviewsRewardAnsweredAfterAPurchaseIsCountedOnce) {
    app.signIn();
    app.server.db().run("UPDATE learners SET rubies = 50 WHERE guid = ?", MyAccount::UserGUID());
    app.quit();
    app.signIn();
    MyAccount::SetExp(LevelUpTable::GetLevelInfoByLevel(4)->AccumulationExp + 1);
    AppStoreReviewControl review;
    review.Check();
    app.tap("bt_Yes");
    const int keys = MyAccount::GoldKey();
    app.whileHeld(
        "ReviewEventRewardReq",
        [&] {
            Engine::instance().setPaused(true);
            Engine::instance().setPaused(false);
            app.waitUntil([&] { return app.server.count("ReviewEventRewardReq") == 1; }, "the reward asked for");
            ShopExtensions::GetGoldKey(ShopType::Battle);
            app.tap(app.waitFor("Popup_UGUI_EconomicGoodsShop/bt_Goods_0"));
            app.tap("bt_Yes");
            app.waitUntil([&] { return MyAccount::GoldKey() > keys; }, "keys bought");
        },
        JourneyDriver::Held::Answer);
    app.waitUntilTextShows("Thank you for your review.");
    app.step(1);
    const int onServer = app.goldKeysOnServer();
    EXPECT_EQ(onServer, keys + 10 + CommonConfigTable::BonusGoldKey().ReviewEvent);
    EXPECT_EQ(MyAccount::GoldKey(), onServer);
}

TEST_F(Services, AFriendsShortLinkReachesTheRunningGameAndItsCodeWorksOnce) {
    using Key = DynamicLinksManager::Key;
    app.signIn();
    for (const auto& [inviter, toast] : {std::pair{"mia", "Invite code accepted!"}, {"leo", "can't be used"}}) {
        const QString code = TestClient::guest(app.server, inviter).call(ThPacket::Login::AccountDataReq{}).inviteCode;
        QString link;
        DynamicLinksManager::Instance().CreateUrl(
            DynamicLinksManager::CreateParameters({{Key::Message, "recommend"}, {Key::RecomendedCode, code}}),
            Callback<QString, QString>::permanent([&](const QString& made, const QString&) { link = made; }));
        app.waitUntil([&] { return !link.isEmpty(); }, "the short link");
        HomeFlags::Instance().s_WaitForNextInit = false;
        const int keys = app.goldKeysOnServer();
        ASSERT_TRUE(RunningGame::send(app.dataFolder(), link));
        app.waitUntilTextShows(toast);
        EXPECT_EQ(app.waitForText("TopUI/t_GoldKey"), QString::number(app.goldKeysOnServer()))
            << "what the code paid, and only that";
        if (QString(inviter) == "mia")
            EXPECT_GT(app.goldKeysOnServer(), keys);
    }
    app.quit();
    EXPECT_FALSE(RunningGame::send(app.dataFolder(), "lumora://english/playapp"));
}

TEST_F(Services, PushesAndLinksOnTheCommandLineLandOnceHomeIsReady) {
    const QString push = "lumora://push?message=Web&params=https://example.org/";
    app.signIn({push + "first&CIO-Delivery-ID=7&CIO-Delivery-Token=t"});
    app.waitUntil([] { return opened() == QStringList{"https://example.org/first"}; }, "the push that started it");
    app.waitUntil([&] { return app.server.count("push/events") == 1; }, "the report that it was opened");

    app.step(20);
    ASSERT_TRUE(RunningGame::send(app.dataFolder(), push + "second"));
    app.waitUntil([] { return opened().value(1) == "https://example.org/second"; }, "the push to the running game");

    const QString course = enumName(MyAccount::CurrentContentsType());
    app.signIn({"lumora://english/playapp?message=room&roomtype=Classroom&contentstype=" + course});
    app.waitFor("Popup_ReadyLearning1");

    app.signIn({"lumora://english/playapp?message=course"}); // The README's example.
    app.waitFor("Course_EverydayLife");
    app.screenshot("Link_Catalogue");
}

// What the learner opens from outside while a lesson or an exam runs waits for them at home, however long that takes.
TEST_F(Services, APushDuringALessonAndALinkDuringAnExamWaitUntilTheLearnerIsHome) {
    signInAs(app, {.studied = 20});
    startLesson(app, {.card = 21});
    answerQuestions(app);
    app.waitFor("UISpeaking/bt_Skip");
    ASSERT_TRUE(RunningGame::send(app.dataFolder(), "lumora://push?message=MyInfo&params={}"));
    app.step(15);
    EXPECT_FALSE(app.isShown("Popup_UGUI_MyInfo"));
    app.tap("UISpeaking/bt_Skip");
    returnHome(app);
    app.closeByBack("Popup_UGUI_MyInfo");

    app.tap("bt_Exam");
    app.tap(app.waitFor("Popup_Exam/bt_Start"));
    ASSERT_TRUE(RunningGame::send(app.dataFolder(), "lumora://english/playapp?message=mailbox"));
    app.step(2);
    EXPECT_FALSE(app.isShown("Popup_UGUI_MailBox"));
    EXPECT_TRUE(Popup_Exam::Instance()->isRunning());
    app.tap("bt_Submit");
    app.tap("Popup_UGUI_MessageBox/bt_Yes");
    app.waitFor("Popup_Exam/bt_Detail", 10);
    EXPECT_FALSE(app.isShown("Popup_UGUI_MailBox"));
    app.back();
    app.waitFor("Popup_UGUI_MailBox");
    EXPECT_FALSE(Popup_Exam::Exists());
    app.screenshot("Link_MailBoxAfterTheExam");
}

// A push or a link that waits for the learner to be free at home was sent to them, and goes with them when they sign
// out.
TEST_F(Services, APushOrALinkWaitingAtSignOutIsNotOpenedForTheNextLearner) {
    app.signIn();
    const QByteArray first = MyAccount::UserGUID();
    app.tap("bt_Start");
    app.waitFor("Popup_ReadyLearning1");
    ASSERT_TRUE(RunningGame::send(app.dataFolder(), "lumora://push?message=MyInfo&params={}"));
    app.step(1);
    EXPECT_FALSE(app.isShown("Popup_UGUI_MyInfo")) << "the ready popup holds the push back";
    ASSERT_TRUE(RunningGame::send(app.dataFolder(), "lumora://english/playapp?message=mycard"));
    app.step(1);
    EXPECT_FALSE(app.isShown("Popup_UGUI_MyCard")) << "and the link";
    ReservedPush::Reserve({.title = "Lumora", .body = "for the first learner"});
    LocalNotifications::Instance().showDue();
    ASSERT_EQ(LocalNotifications::Instance().tray().size(), 1);

    signUpAnotherLearner(app, "jun_park@example.com");
    ASSERT_NE(MyAccount::UserGUID(), first);
    EXPECT_TRUE(LocalNotifications::Instance().tray().isEmpty());
    app.step(5);
    EXPECT_FALSE(app.isShown("Popup_UGUI_MyInfo"));
    EXPECT_FALSE(app.isShown("Popup_UGUI_MyCard"));
}

// A push or a link to the profile of a learner who is no longer on the server says so instead of doing nothing.
TEST_F(Services, AProfileThatIsGoneIsSaidToBeGone) {
    app.signIn();
    HomeFlags::Instance().s_WaitForNextInit = false;
    const QString nobody = "0123456789abcdef01234567";
    for (const QString& address :
         {"lumora://push?message=GuestBook&params={\"type\":\"OtherUserInfo\",\"userGUID\":\"" + nobody + "\"}",
          "lumora://english/playapp?message=guestbook&type=OtherUserInfo&userguid=" + nobody}) {
        ASSERT_TRUE(RunningGame::send(app.dataFolder(), address));
        app.waitUntilTextShows("This learner is no longer on Lumora.");
        EXPECT_FALSE(app.isShown("Popup_UGUI_MyInfo"));
        app.screenshot("Link_ProfileGone");
        app.step(5);
    }
}

TEST_F(Services, APageSpeaksToTheGameAndOneThatFailsCanBeLeft) {
    app.signIn();
    Popup_PremiumWebView::Create(Popup_WebView::FunnelType::Direct);
    EXPECT_TRUE(app.waitForText("t_PageText").contains("Premium isn't available"));
    EXPECT_FALSE(app.isShown("Popup_WebView/bt_Close"));
    for (const char* message : {"Close", "link", "link : tel:123", "link : https://example.org/ : more", "close"})
        Popup_WebView::Instance()->page()->reportMessage(message);
    app.waitUntilGone("Popup_WebView");
    EXPECT_EQ(opened(), QStringList{"https://example.org/"});

    Popup_WebView::Create(app.server.url("services/site/nothing"), Popup_WebView::FunnelType::Notice);
    app.tap("Popup_WebView/bt_Close");
    app.waitUntilGone("Popup_WebView");
}

TEST_F(Services, AHotDealCountsDownButCannotBeBought) {
    showHotDeal();
    app.tap("bt_Buy");
    app.waitUntilTextShows("Store purchases aren't available");
}

// The sale ends when the server said, however long the phone slept meanwhile, and a second in which the phone stayed
// awake with the game out of sight counts once.
TEST_F(Services, AHotDealsCountdownCountsTheTimeAwayOnce) {
    showHotDeal();
    const int beforeTheSleep = Popup_UGUI_HotDeal::RemainSeconds();
    app.sleepThePhone(600);
    EXPECT_EQ(Popup_UGUI_HotDeal::RemainSeconds(), beforeTheSleep - 600) << "the ten minutes the phone slept";
    app.waitUntilTextShows("00:50:5", 1.1);

    const int beforeLeaving = Popup_UGUI_HotDeal::RemainSeconds();
    app.leaveTheGame(900);
    EXPECT_EQ(Popup_UGUI_HotDeal::RemainSeconds(), beforeLeaving - 900) << "a quarter of an hour awake, counted once";
    app.waitUntilTextShows("00:35:5", 1.1);
}

// Home's icon shows a sale that runs and leads somewhere, a product or the store, and goes for any other answer.
TEST_F(Services, HomesHotDealIconShowsOnlyASaleThatLeadsSomewhere) {
    using namespace ThPacket::Store;
    app.signIn();
    MyAccount::SetContentsNoticeFlag(ContentsNoticeFlag::InAppPurchaseEvent, true);
    struct Case {
        int remainSecond;
        int productIndex;
        bool needsMoveStore;
        bool shown;
    };
    for (const Case& deal : {Case{600, 72, false, true}, Case{0, 72, false, false}, Case{600, 0, true, true},
                             Case{600, 0, false, false}, Case{600, 72, false, true}, Case{-5, 72, false, false}}) {
        SCOPED_TRACE(QString("%1 s, product %2").arg(deal.remainSecond).arg(deal.productIndex).toStdString());
        app.server.answer<EventInAppProductInfoReq>(EventInAppProductInfoAck{.remainSecond = deal.remainSecond,
                                                                             .productIndex = deal.productIndex,
                                                                             .shopPopup = true,
                                                                             .popupBanner = true,
                                                                             .needsMoveStore = deal.needsMoveStore});
        Packet::Store::EventInAppProductInfoRequest(false);
        app.step(0.1);
        EXPECT_EQ(app.isShown("HotDealControl"), deal.shown);
        if (deal.shown) {
            app.closeByTap("Popup_UGUI_HotDeal", "bt_Close"); // which the server asked for
        } else {
            app.step(2.5);
            EXPECT_FALSE(app.isShown("Popup_UGUI_HotDeal"));
        }
    }

    MyAccount::SetContentsNoticeFlag(ContentsNoticeFlag::InAppPurchaseEvent, false);
    app.server.answer<EventInAppProductInfoReq>(
        EventInAppProductInfoAck{.remainSecond = 600, .productIndex = 72, .popupBanner = true});
    Packet::Store::EventInAppProductInfoRequest(false);
    app.step(0.1);
    EXPECT_FALSE(app.isShown("HotDealControl")) << "the account has no event product";
}

// The popup shows the store's texts of its products: it opens on the first frame at which they are there, if that
// comes within two seconds of the answer, and not at all after.
TEST_F(Services, AForcedHotDealWaitsTwoSecondsAtMostForTheStoresTexts) {
    using namespace ThPacket::Store;
    app.signIn();
    app.server.answer<EventInAppProductInfoReq>(EventInAppProductInfoAck{
        .remainSecond = 600, .basicProductIndex = 71, .productIndex = 72, .popupBanner = true});
    bool& storeIsReady = InAppProductTable::Instance().Initialize;
    for (const auto& [readyAfter, opens] : {std::pair{1.5, true}, {2.5, false}}) {
        SCOPED_TRACE(readyAfter);
        storeIsReady = false;
        Packet::Store::EventInAppProductInfoRequest(true);
        app.step(readyAfter - 0.1);
        EXPECT_FALSE(app.isShown("Popup_UGUI_HotDeal")) << "the store's texts are not there yet";
        app.step(0.1);
        storeIsReady = true;
        app.step(0.1);
        EXPECT_EQ(app.isShown("Popup_UGUI_HotDeal"), opens);
        if (opens) {
            EXPECT_EQ(app.waitForText("SaleProduct/t_Price"), "$59.99");
            app.closeByTap("Popup_UGUI_HotDeal", "bt_Close");
        }
    }
}

// A push or a link tapped after a long absence brings the game back to the offer to restart it; what it opens waits
// for the home that the restart brings, instead of opening under the offer and going with the restart.
TEST_F(Services, APushOrALinkThatBringsTheGameBackAfterALongAbsenceLandsAfterTheRestart) {
    app.signIn();
    app.step(20);
    const std::pair<const char*, const char*> cases[]{{"lumora://push?message=MyInfo&params={}", "Popup_UGUI_MyInfo"},
                                                      {"lumora://english/playapp?message=mycard", "Popup_UGUI_MyCard"}};
    for (const auto& [address, screen] : cases) {
        SCOPED_TRACE(address);
        WallClock::set(WallClock::now());
        Engine::instance().setPaused(true);
        WallClock::advance(5 * 3600);
        ASSERT_TRUE(RunningGame::send(app.dataFolder(), address));
        Engine::instance().setPaused(false);
        app.tap(app.waitFor("Popup_UGUI_MessageBox/bt_Ok"));
        app.waitForHome();
        app.closeAttendance();
        app.waitFor(screen, 20);
        app.backToHome();
    }
}

// A week's report or a card's review that a push opens comes in the background: it opens for a learner who waits at
// home, and not over the lesson that they have gone into by the time it comes.
TEST_F(Services, AReportOrACardFromAPushOpensAtHomeButNotOverALessonBegunMeanwhile) {
    signInAs(app, {.studied = 6}); // enough cards for the review room
    const QString course = enumName(MyAccount::CurrentContentsType());
    const struct {
        QString params;
        QString message, request, screen;
    } cases[]{
        {R"({"type":"Weekly"})", "LMSLog", "LMSLogDataReq", "Popup_UGUI_ReportCard"},
        {R"({"contentsType":")" + course + R"(","index":1})", "Card", "ReviewRoomInfoReq", "Popup_LibrarySettings"}};
    for (const auto& [params, message, request, screen] : cases) {
        SCOPED_TRACE(message.toStdString());
        const QString push = "lumora://push?message=" + message + "&params=" + QUrl::toPercentEncoding(params);
        ASSERT_TRUE(RunningGame::send(app.dataFolder(), push));
        app.waitFor(screen);
        app.screenshot("Push_" + message);
        app.backToHome();

        const int held = app.server.heldAnswers();
        app.server.inject(request, {.answerDelayMs = 60000});
        ASSERT_TRUE(RunningGame::send(app.dataFolder(), push));
        app.waitUntil([&] { return app.server.heldAnswers() == held + 1; }, "the answer held back");
        app.tap("bt_Start");
        passTheReadyPopupsPreview(app);
        app.tap("Popup_ReadyLearning1/bt_Start");
        app.waitUntil([] { return Engine::scenes().activeSceneName() == LearningScene::Name; }, "the lesson");
        app.server.heal();
        app.step(5);
        EXPECT_FALSE(app.isShown(screen)) << "nothing opens over the lesson";
        EXPECT_EQ(Engine::scenes().activeSceneName(), LearningScene::Name);
        app.signIn();
    }
}

// A card from a push belongs to the course that it names: after a switch to another course since signing in, the game
// goes back to that course and opens that card, not the card of the same number in the course shown now.
TEST_F(Services, ACardFromAPushOpensInItsOwnCourseAfterASwitchToAnother) {
    makeLearner(app, {.studied = 6});
    makeLearner(app, {.course = ContentsType::TravelWords, .studied = 6});
    app.signIn();
    ASSERT_EQ(MyAccount::CurrentContentsType(), ContentsType::TravelWords);
    switchCourse(app, ContentsType::EverydayLife);
    app.waitForHome();

    const QString params = R"({"contentsType":"TravelWords","index":5})";
    ASSERT_TRUE(
        RunningGame::send(app.dataFolder(), "lumora://push?message=Card&params=" + QUrl::toPercentEncoding(params)));
    app.waitFor("Popup_LibrarySettings");
    EXPECT_EQ(MyAccount::CurrentContentsType(), ContentsType::TravelWords);
    EXPECT_EQ(app.waitForText("Popup_LibrarySettings/tmp_ContentsType"),
              UtilContents::GetContentsName(ContentsType::TravelWords));
    app.screenshot("Push_CardOfAnotherCourse");
}

} // namespace
