/*
 * Drives profile, reward, shop and post widgets in a running app, then checks both what the screen
 * shows and what the test server received or stored. A test makes its controls and passes them to
 * show() under a key; the QML snippet reaches them by that key on page, so key and snippet have to
 * match. After that the controls are changed directly from C++ or by taps and drags. MyAccount and
 * PhotoRegisterController are reached through static calls, so what one step sets there is seen by
 * the next; onSavePhoto, for one, is set before onPicked() runs.
 */
#include "content/FileCache.h"
#include "engine/Engine.h"
#include "engine/GameClock.h"
#include "model/MyAccount.h"
#include "model/UserExtensions.h"
#include "profile/DailyLearningGoalControl.h"
#include "profile/NotificationsBadgeControl1.h"
#include "profile/PhotoRegisterController.h"
#include "profile/Popup_UGUI_LevelUp.h"
#include "profile/ProfileGroup.h"
#include "profile/UserExpGage.h"
#include "profile/nation/Popup_SelectNation.h"
#include "profile/rewards/Popup_GetRewards.h"
#include "profile/rewards/Popup_UGUI_Reward.h"
#include "protocol/Board.h"
#include "protocol/Login.h"
#include "protocol/User.h"
#include "shop/ConsumeEffect.h"
#include "shop/Popup_UGUI_EconomicGoodsShop.h"
#include "shop/ShopExtensions.h"
#include "social/posts/BoardListItem.h"
#include "support/JourneyWidgets.h"
#include "tables/ItemTable.h"
#include "ui/popup/PopupCreator.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QQuickItem>

namespace {

using namespace ThPacket::User;

class Profile : public WidgetJourney {
protected:
    // The id is the name padded with dots to twelve bytes: "Mia" becomes Mia and nine dots. A
    // longer name is not cut and would give a longer id, so keep test names within twelve bytes.
    // Two members with the same name share an id.
    static MemberItemPtr member(const QString& name, int photoVersion = 0) {
        return std::make_shared<MemberItem>(MemberItem{.userGUID = name.toUtf8().leftJustified(12, '.'),
                                                       .nickname = name,
                                                       .groupName = QString("Early birds"),
                                                       .photoVersion = photoVersion,
                                                       .exp = 3000});
    }

    // The goal tests start here: the view it shows holds the DailyGoalControl that they tap to
    // open the study settings.
    DailyLearningGoalControl& showGoal() {
        auto& goal = make<DailyLearningGoalControl>();
        show("DailyLearningGoalControlView { control: page.goal }", {{"goal", &goal}});
        return goal;
    }
};

TEST_F(Profile, AReusedPortraitNeverShowsThePreviousUser) {
    auto& header = make<ProfileGroup>();
    auto& robot = make<Portrait>();
    auto& group = make<Portrait>();
    auto& badge = make<NotificationsBadgeControl1>();
    auto& goal = make<DailyLearningGoalControl>();
    const MemberItemPtr bot = member("Bolt");
    UserExtensions::SetCostume(*bot, 10702001);
    header.Init(bot);
    // The robot's picture has to be there before the header is given another user. Without this
    // wait the second Init() could come first, and there would be no old picture left to replace.
    app.waitUntil([&] { return header.portrait()->hasTexture(); }, "the robot's picture, read off the main thread");
    EXPECT_EQ(header.portrait()->frame(), Portrait::NoFrame);
    EXPECT_EQ(header.portrait()->GUID(), *bot->userGUID);

    header.Init(member("Ann", 3)); // The server has no such photo.
    robot.SetBotPortrait(2004);
    group.SetGroupPortrait(std::make_shared<BaseStudyGroupInfo>());
    // One more than the badge can write out: 1000 has to appear as "+999".
    badge.Init(1000);
    goal.SetUI(420, 600, false);
    // The repeater's index picks the picture: 0 to 11 give BotPortrait/2001 to 2012, 12 gives Mia
    // and 13 gives Nilo. The model of 14 has to grow with the list of names.
    show(R"(ScrollColumn { anchors.fill: parent
        ProfileGroupView { control: page.header }
        RowLayout { PortraitView { control: page.robot } PortraitView { control: page.group }
                    NotificationsBadgeControl1View { control: page.badge } DailyLearningGoalControlView { control: page.goal } }
        Flow { Layout.fillWidth: true; spacing: 20
               Repeater { model: 14; DownloadedImage { width: 220; height: 220; radius: 110; resource:
                   index < 12 ? "BotPortrait/" + (2001 + index) : "Portraits/portrait_NPC_" + ["Mia", "Nilo"][index - 12] } } } })",
         {{"header", &header}, {"robot", &robot}, {"group", &group}, {"badge", &badge}, {"goal", &goal}});
    app.screenshot("ProfileWidgets");
    // "A" is the initial of Ann, drawn because her photo cannot be fetched. Bolt's picture in its
    // place would mean that the header kept the previous user.
    EXPECT_EQ(app.waitForText("tmp_DefaultPortrait"), "A");
    EXPECT_EQ(app.waitForText("tmp_Group"), "[Early birds]");
    EXPECT_TRUE(app.showsText("+999"));
}

TEST_F(Profile, APortraitWithoutItsControlDrawsAnEmptyRingAndIgnoresATap) {
    show("PortraitView { width: 200; control: null }", {});
    EXPECT_FALSE(app.canTap("portrait")) << "it takes no touch";
    // Aims at the middle of the item instead of using app.tap(), since the portrait has just been
    // shown not to be tappable.
    app.tapAtCentreOf(app.waitFor("portrait"));
    EXPECT_TRUE(app.isShown("portrait")) << "and no warning fails the journey";
}

TEST_F(Profile, APickedPhotoShowsAtOnceAndComesBackFromTheServer) {
    // Two portraits of the same account, of which one is handed to the photo controller. The other
    // has to change as well, which shows that the picture is shared per user and not set on one
    // widget.
    auto& own = make<Portrait>();
    auto& elsewhere = make<Portrait>();
    own.SetUserPortrait(MyAccount::Member());
    elsewhere.SetUserPortrait(MyAccount::Member());
    const QString file = app.dataFolder() + "/photo.png";
    QImage photo(1024, 512, QImage::Format_RGB32);
    photo.fill(Qt::red);
    photo.save(file);

    PhotoRegisterController::Instance().onSavePhoto = {&own, &Portrait::SavePhoto};
    PhotoRegisterController::Instance().onPicked(QUrl::fromLocalFile(file));
    app.step(1.5);
    // The 1024 by 512 photo is scaled by a quarter to a width of 256, and its height follows: 512
    // / 4 = 128.
    EXPECT_EQ(elsewhere.texture().size(), QSize(256, 128));

    // Both local copies go, the textures in memory and the downloaded files on disk, before the
    // account is loaded again. If either stayed, the portrait could be filled from it and the
    // server's copy would go untested.
    SharedTextureController::DestroyAll();
    QDir(UtilPath::AssetDownloadCachedDirectory()).removeRecursively();
    loadAccount();
    // A texture alone could come from somewhere else, so the wait also asks that the server was
    // called for the photo.
    app.waitUntil([&] { return own.hasTexture() && app.server.count("UserPhoto/100/") > 0; }, "the photo");
    EXPECT_EQ(own.texture().pixelColor(0, 0), QColor(Qt::red));
}

/// A JPEG as a phone's camera saves it: the pixels as the sensor lay, and a tag that says how to turn them upright.
QByteArray cameraJpeg(const QImage& sensor, quint16 orientation) {
    // Writes an ordinary JPEG to memory first; the orientation block is then spliced into its
    // bytes.
    QBuffer jpeg;
    jpeg.open(QIODevice::WriteOnly);
    sensor.save(&jpeg, "JPEG", 50);
    // One tag in a big-endian block: the orientation, a short.
    const QByteArray tiff = QByteArray("MM\0*\0\0\0\x08\0\x01\x01\x12\0\x03\0\0\0\x01", 18) + char(orientation >> 8) +
                            char(orientation & 0xFF) + QByteArray(6, '\0');
    // The length 6 is needed because the text ends in two zero bytes, which the constructor would
    // drop if it measured the string itself.
    const QByteArray app1 = QByteArray("Exif\0\0", 6) + tiff;
    // The segment's length field counts its own two bytes but not the marker before it. Here that
    // is 6 + 26 + 2 = 34, written high byte first as 0 and 34.
    const quint16 length = app1.size() + 2;
    // The first two bytes of a JPEG are its start marker, and the new segment goes right behind
    // them. The rest of the file follows unchanged.
    return jpeg.data().left(2) + "\xFF\xE1" + char(length >> 8) + char(length & 0xFF) + app1 + jpeg.data().mid(2);
}

TEST_F(Profile, ALargeCameraPhotoIsTakenAndTurnedUpright) {
    auto& own = make<Portrait>();
    own.SetUserPortrait(MyAccount::Member());
    // 36 megapixels, lying on its side: its left half is the top of the scene.
    QImage sensor(8000, 4500, QImage::Format_RGB888);
    // Blue is the foot of the scene and the black painted next is its top. A quarter turn
    // clockwise brings the left edge to the top, so a photo left unturned or turned the other way
    // fails the colour checks below.
    sensor.fill(Qt::blue);
    // Three bytes a pixel, so 12000 bytes blacken the left 4000 of 8000 pixels. Going through
    // scanLine() keeps this right whatever padding a row may have.
    for (int y = 0; y < sensor.height(); ++y)
        std::fill_n(sensor.scanLine(y), 3 * 4000, 0); // black on the left
    const QString file = app.dataFolder() + "/camera.jpg";
    {
        // The block closes the file, so that its bytes are written out before onPicked() reads it.
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(cameraJpeg(sensor, 6)); // turned a quarter clockwise to stand upright
    }
    // Frees about 108 MB (8000 x 4500 x 3 bytes) before the app decodes the same photo itself.
    sensor = {};

    PhotoRegisterController::Instance().onSavePhoto = {&own, &Portrait::SavePhoto};
    PhotoRegisterController::Instance().onPicked(QUrl::fromLocalFile(file));
    app.waitUntil([&] { return app.server.count("PhotoUploadNtf") == 1; }, "the photo sent", 10);
    const QImage shown = own.texture();
    // Upright the photo is 4500 by 8000. Scaled to a width of 256 its height is 8000 x 256 / 4500,
    // about 455.
    EXPECT_EQ(shown.size(), QSize(256, 455)) << "upright: taller than wide";
    // Both samples lie 20 rows from an edge, well away from the seam between black and blue. The
    // limits are loose because a JPEG of quality 50 does not keep exact colours.
    EXPECT_LT(shown.pixelColor(128, 20).value(), 40) << "the top of the scene at the top";
    EXPECT_GT(shown.pixelColor(128, 435).blue(), 200) << "and its foot at the foot";
}

TEST_F(Profile, APhotoWhoseFirstTryFailsIsNotPutBackOverTheOnePickedAfterIt) {
    auto& own = make<Portrait>();
    own.SetUserPortrait(MyAccount::Member());
    PhotoRegisterController::Instance().onSavePhoto = {&own, &Portrait::SavePhoto};
    // Picks a one-coloured photo and, if the game puts up a message box within the step, accepts
    // it. The same file name is used each time, so the second pick overwrites the first photo on
    // disk.
    const auto pick = [&](QColor colour) {
        const QString file = app.dataFolder() + "/photo.png";
        QImage photo(64, 64, QImage::Format_RGB32);
        photo.fill(colour);
        photo.save(file);
        PhotoRegisterController::Instance().onPicked(QUrl::fromLocalFile(file));
        app.step(1.5);
        if (app.isShown("Popup_UGUI_MessageBox")) // the game asks to try again
            app.tapText("OK");
    };
    // The refusal has to be in place before the first pick, so that it meets the red photo.
    app.server.inject("PhotoUploadNtf", {.refuses = true});
    pick(Qt::red);
    pick(Qt::blue);
    // Two picks make three calls, because the refused one is sent again.
    app.waitUntil([&] { return app.server.count("PhotoUploadNtf") == 3; }, "both photos sent", 15);
    // Leaves time for a late answer or repeat to do its damage before the stored photo is read.
    app.step(1);
    QImage kept;
    // Reads the picture from the server's own table, so the check does not rest on what the app
    // believes it sent.
    kept.loadFromData(*app.server.db().value<QByteArray>(
        "SELECT png FROM photos JOIN learners ON learners.id = photos.learner_id WHERE guid = ?",
        MyAccount::UserGUID()));
    EXPECT_EQ(kept.pixelColor(0, 0), QColor(Qt::blue)) << "the photo picked last";
    EXPECT_EQ(own.texture().pixelColor(0, 0), QColor(Qt::blue));
}

TEST_F(Profile, APortraitOpensItsProfileAndInsideThatEnlargesThePhoto) {
    // Stands in for the real profile popups: opening a user notes the id and shows nothing.
    // openUsers() hands the same list back, so after the first tap the portrait is told that this
    // user's profile is open.
    struct Popups : ProfilePopups {
        void openUserInfo(const MemberItemPtr& user) override { open.append(user->userGUID); }
        QList<QByteArray> openUsers() const override { return open; }
        QList<QByteArray> open;
    };
    Plugs plugs;
    const Popups& popups = plugs.add<Popups>();
    auto& portrait = make<Portrait>();
    portrait.SetUserPortrait(member("Mia"));
    show("PortraitView { control: page.portrait }", {{"portrait", &portrait}});
    app.tap("portrait");
    // The second tap finds Mia among the open users, so no second entry is added. She has no photo
    // yet, so nothing is enlarged either.
    app.tap("portrait");
    EXPECT_EQ(popups.open.size(), 1);
    EXPECT_FALSE(app.isShown("Popup_Portrait"));

    // With a picture set and the profile still counted as open, the same tap now enlarges it.
    portrait.SetPhoto(Portrait::npcPicture("Mia"));
    app.tap("portrait");
    app.screenshot("EnlargedPortrait");
    EXPECT_TRUE(app.isShown("Popup_Portrait/m_Image"));
    app.back();
    app.waitUntilGone("Popup_Portrait");
}

TEST_F(Profile, TheStudySettingsSaveTheGoalAndTheReminder) {
    showGoal();
    app.tap("DailyGoalControl");
    // The drag takes the slider to 60 minutes, the 3600 seconds checked after saving.
    app.drag("sl_DailyLearningGoal", {400, 0});
    EXPECT_EQ(app.waitForText("tmp_CurTime"), "60 min");
    EXPECT_EQ(app.waitForText("tmp_Reward_Amount"), "x30");
    app.tap("tg_TimeReminder");
    app.tap("tg_AM");
    app.screenshot("StudySetting");
    app.tap("bt_Save");
    app.waitUntilGone("Popup_UGUI_StudySetting");
    EXPECT_EQ(app.server.count("ChangeLearningTimeRemindNtf"), 1);
    // Loads the account anew, so that the goal read next is the saved one and not a value left
    // over in memory.
    loadAccount();
    EXPECT_EQ(*MyAccount::AccountData()->dailyLearningGoalTime, 3600);

    // Opens the settings a second time to see that the reminder and its AM choice were kept too.
    app.tap("DailyGoalControl");
    app.waitFor("go_TimeReminder_On");
    EXPECT_TRUE(app.find("tg_AM")->property("selected").toBool());
}

TEST_F(Profile, AGoalWhoseFirstTryFailsIsNotPutBackOverTheOneSetAfterIt) {
    showGoal();
    app.server.inject("ChangeStudyScheduleNtf", {.refuses = true});
    // Does not wait for the popup to close, as the first save is refused and may leave it open.
    const auto setGoal = [&](double drag) {
        app.tap("DailyGoalControl");
        app.drag("sl_DailyLearningGoal", {drag, 0});
        app.tap("bt_Save");
    };
    setGoal(400);
    app.waitFor("Popup_ToastMessage");
    // The learner sets it again as soon as the screen lets them, trying again first if the game asks them to.
    app.step(1);
    if (app.isShown("Popup_UGUI_MessageBox"))
        app.tapText("OK");
    // The second goal can be set once the popup has gone and the control takes taps again;
    // dragging earlier would act on the first popup.
    app.waitUntil([&] { return !app.isShown("Popup_UGUI_StudySetting") && app.canTap("DailyGoalControl"); }, "the goal",
                  15);
    setGoal(-400);
    app.waitUntil([&] { return app.server.count("ChangeStudyScheduleNtf") >= 2; }, "both goals sent", 15);
    app.step(6); // past the moment when a call that failed is sent again
    // The last goal was dragged to the low end, 300 seconds. A larger number here would mean that
    // the refused first goal was sent again after it and won.
    EXPECT_EQ(
        app.server.db().value<int>("SELECT daily_goal_seconds FROM learners WHERE guid = ?", MyAccount::UserGUID()),
        300);
}

TEST_F(Profile, LoweringTheGoalBelowTodaysTimeAsksAndRestartsTheDay) {
    showGoal();
    // 400 seconds studied today show as "6m", since part minutes are dropped. Lowering the goal to
    // 300 seconds puts it under that time, and this is what brings up the question.
    MyAccount::SetDailyLearningTime(400);
    app.tap("DailyGoalControl");
    // Read before any drag, as the text that the slider has to return to after "No".
    const QString opening = app.waitForText("tmp_CurTime");
    const auto lowerAndAnswer = [this](const QString& button) {
        app.drag("sl_DailyLearningGoal", {-400, 0});
        app.tap("bt_Save");
        app.tap(button);
        app.step(0.2);
    };
    // "No" has to undo the drag and keep today's time. "Yes" then starts the day again at "0m" and
    // sends the 300 seconds to the server.
    lowerAndAnswer("bt_No");
    EXPECT_EQ(app.waitForText("tmp_CurTime"), opening);
    EXPECT_EQ(app.waitForText("t_DailyLearningGoal"), "6m");
    lowerAndAnswer("bt_Yes");
    EXPECT_EQ(app.waitForText("t_DailyLearningGoal"), "0m");
    EXPECT_EQ(*app.server.last<ChangeStudyScheduleNtf>().dailyLearningGoalTime, 300);
}

TEST_F(Profile, TheGoalIsCelebratedOnceAndOnlyAtHome) {
    const int goal = MyAccount::AccountData()->dailyLearningGoalTime;
    // The goal is reached, but the Building scene is not loaded yet, so nothing is celebrated.
    EXPECT_FALSE(DailyLearningGoalControl::Init(goal));
    Engine::scenes().add<Scene>("Building");
    Engine::scenes().setLayer(nullptr);
    Engine::scenes().LoadScene("Building");
    app.step(0.1);
    // One second short of the goal, now in the right scene: still nothing.
    EXPECT_FALSE(DailyLearningGoalControl::Init(goal - 1));
    // Raised by hand so that the check after the celebration can tell that the flag was lowered
    // again.
    Popup_UGUI_Reward::s_Payback() = true;
    EXPECT_TRUE(DailyLearningGoalControl::Init(goal));
    // The same time once more returns false, so a repeated update does not bring the reward twice.
    EXPECT_FALSE(DailyLearningGoalControl::Init(goal));
    EXPECT_FALSE(Popup_UGUI_Reward::s_Payback());

    app.step(2);
    app.tapAt({540, 1500});
    app.screenshot("DailyReward", 2.5);
    EXPECT_TRUE(app.isShown("t_Text_2"));
    app.tapAt({540, 1500});
    app.waitUntilGone("Popup_UGUI_Reward");
}

TEST_F(Profile, TheGaugeRunsThroughEachLevelAndThePopupShowsTheLastOnesRewards) {
    auto& gauge = make<UserExpGage>();
    // The gain of 385 is already part of the 515, so the gauge starts at 515 - 385 = 130, which is
    // the start of level 3.
    MyAccount::SetExp(515); // Half of level 5, from the start of level 3.
    gauge.Init(515, 385);
    show("UserExpGageView { x: 60; y: 600; width: 960; control: page.gauge; gainText: '+385 XP' }",
         {{"gauge", &gauge}});
    EXPECT_EQ(app.waitForText("tmp_Level"), "Lv.3");
    const double start = GameClock::now();
    // Connected before StartSlider(), as the popup is made when the run ends.
    gauge.onFinishedSlider = {&gauge, [] { PopupCreator::CreatePopup<Popup_UGUI_LevelUp>(); }};
    gauge.StartSlider();
    app.screenshot("ExpGauge", 3.7);
    app.waitFor("Popup_UGUI_LevelUp");
    // Levels 3 and 4 run in full and level 5 by half, 2.5 gauges in all. At 0.3 of a gauge a
    // second that takes about 8.33 seconds.
    EXPECT_NEAR(GameClock::now() - start, 2.5 / 0.3, 0.2);
    EXPECT_EQ(gauge.percentText(), "50.0%");

    app.screenshot("LevelUp", 4);
    EXPECT_EQ(app.waitForText("Popup_UGUI_LevelUp/tmp_Level"), "Lv. 5");
    EXPECT_EQ(app.findAll("RewardGroup").size(), 3);
    app.tap("bt_Ok");
    app.waitUntilGone("Popup_UGUI_LevelUp");
}

TEST_F(Profile, RewardPopupsShowATierAndOnlyKnownItems) {
    Popup_UGUI_Reward::Create()->Init(3);
    app.screenshot("TierReward", 4.5);
    EXPECT_EQ(app.waitForText("tmp_Tier"), "III");
    app.back();

    const auto item = [](int index) {
        return std::make_shared<UserItemInfo>(UserItemInfo{.itemIndex = index, .itemCount = 20});
    };
    // The item numbered -7 is not in the table and has to be left out, so three items give two
    // counts.
    Popup_GetRewards::Create({item(ItemTable::GetGoldKeyItemIndex()), item(-7), item(ItemTable::GetRubyItemIndex())},
                             "Coupon", "These are yours now.");
    app.screenshot("GetRewards");
    EXPECT_EQ(app.findAll("tmp_Count").size(), 2);
    app.tap("bt_Ok");

    auto& step = make<RewardItem>();
    step.Init({.inviteCount = 3, .itemIndex = ItemTable::GetRubyItemIndex(), .itemCount = 50});
    show("RewardItemView { control: page.step }", {{"step", &step}});
    EXPECT_TRUE(app.showsText("x50"));
}

TEST_F(Profile, ANationalityChangesOnlyOnceItIsConfirmed) {
    QStringList chosen;
    auto* picker = PopupCreator::CreatePopup<Popup_SelectNation>();
    picker->Init(NationInfo::GetNationInfoByTwoCode("KR"));
    // Notes each nation the picker reports. The list is captured by reference and checked at the
    // end, so a report for the refused Albania would show up beside "DZ".
    picker->onClick = {picker, [&](const NationInfoPtr& nation) { chosen.append(nation->TwoCode); }};
    app.tapText("Albania (AL)");
    app.screenshot("ConfirmNation");
    // "No" closes the question but not the picker, as the next line chooses from it again.
    app.tap("bt_No");
    app.tapText("Algeria (DZ)");
    app.tap("bt_Yes");
    app.waitUntilGone("Popup_SelectNation");
    EXPECT_EQ(chosen, QStringList{"DZ"});
}

TEST_F(Profile, SpentKeysRiseAndMissingOnesOfferTheShop) {
    auto& effect = make<ConsumeEffect>();
    show("ConsumeEffectView { x: 400; y: 900; control: page.effect }", {{"effect", &effect}});
    effect.Play(RewardType::GoldKey, 3, false, 50, 1);
    EXPECT_EQ(app.waitForText("tmp_Count1"), "-3");
    app.waitUntilGone("ConsumeEffect", 1.2);

    // This form has just an OK button and leads nowhere, unlike the one with a hint below, whose
    // "Yes" opens the shop.
    ShopExtensions::ShowNotEnoughPricePopup(PriceType::Ruby, NotEnoughType::None);
    app.tap("bt_Ok");
    EXPECT_FALSE(Popup_UGUI_EconomicGoodsShop::Exists());
    ShopExtensions::ShowNotEnoughPricePopup(PriceType::GoldKey, NotEnoughType::Hint);
    app.tap("bt_Yes");
    app.waitFor("Popup_UGUI_EconomicGoodsShop");
}

TEST_F(Profile, APostAboutASentenceShowsItAndIsEditedWithoutIt) {
    auto& holder = make<QObject>();
    // The holder is the parent and deletes the list, so no delete is needed here.
    auto* posts = new PostList(PostKind::Board, 400, &holder);
    BoardListItem& cell = posts->add(std::make_shared<PostItem>(PostItem{
        .kind = PostKind::Board,
        .GUID = QByteArray(12, 7),
        .member = std::make_shared<MemberItem>(MemberItem{.userGUID = MyAccount::UserGUID(), .nickname = "Me"}),
        .message = "Is it polite?",
        .sentence = "Nice to meet you"}));
    show("BoardListItemView { width: parent.width; cell: page.cell }", {{"cell", &cell}});
    EXPECT_EQ(app.waitForText("tmp_Post"), "[Nice to meet you] Is it polite?");
    app.screenshot("PostWithSentence");

    app.tap("bt_Edit");
    // The sentence in brackets is put in front for display and is not part of the message. If the
    // editor took it along, saving would store it in the message and the post would then show it
    // twice.
    EXPECT_EQ(app.waitForText("tmp_Input_Post"), "Is it polite?");
    app.tap("bt_SubmitEdit");
    app.waitUntil([&] { return app.server.count("BoardModifyNtf") == 1; }, "the edit sent");
    EXPECT_EQ(*app.server.received<ThPacket::Board::BoardModifyNtf>().first().message, "Is it polite?");
    EXPECT_EQ(app.waitForText("tmp_Post"), "[Nice to meet you] Is it polite?");
}

} // namespace
