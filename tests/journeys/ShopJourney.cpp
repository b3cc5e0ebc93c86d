#include "avatar/NewAvatarController.h"
#include "core/AppConfig.h"
#include "core/Format.h"
#include "core/Language.h"
#include "core/WallClock.h"
#include "engine/Http.h"
#include "engine/RunningGame.h"
#include "events/attendance/Popup_UGUI_TreasureChest.h"
#include "model/AccountEvents.h"
#include "model/ItemUtil.h"
#include "model/MyAccount.h"
#include "model/iOSKeyChain.h"
#include "protocol/Common.h"
#include "protocol/Coupon.h"
#include "protocol/Login.h"
#include "protocol/User.h"
#include "server/Database.h"
#include "server/tests/Learners.h"
#include "shop/Popup_UGUI_Shop.h"
#include "shop/Popup_UGUI_ShopConfirm.h"
#include "support/AnalyticsLog.h"
#include "support/Journey.h"
#include "support/JourneyHome.h"
#include "support/JourneyInterruptions.h"
#include "support/JourneyItems.h"
#include "support/LiveObjects.h"
#include "tables/ItemTable.h"
#include "tables/StringTable.h"
#include "tables/readers/TableResource.h"
#include "tables/shop/ShopTable.h"

#include <QQuickItem>
#include <QScopeGuard>
#include <QSignalSpy>

using namespace Qt::StringLiterals;

namespace {

/// The bear hood is new, so it leads the list of all kinds; the calm face is in its second row.
constexpr int Cap = 10080005, GraduationCap = 10080024, Tee = 10020001, Dress = 10050001, BearHood = 10080021,
              CalmFace = 10000002, Library = 10200001, Petals = 10600001;

class ItemShop : public Journey {
protected:
    ItemShop() { app.signIn(); }

    void setBalances(int rubies, int keys) {
        app.server.db().run("UPDATE learners SET rubies = ?, gold_keys = ? WHERE guid = ?", rubies, keys,
                            MyAccount::UserGUID());
        MyAccount::SetRuby(rubies);
        MyAccount::SetGoldKey(keys);
    }

    void give(int item, bool isWorn) {
        app.server.db().run("INSERT OR REPLACE INTO items (learner_id, item_index, count, is_equipped) "
                            "SELECT id, ?, 1, ? FROM learners WHERE guid = ?",
                            item, isWorn, MyAccount::UserGUID());
    }

    bool wears(int item) const { return MyAccount::EquipItems().contains(item); }

    /// With 4 gold keys, types another learner's invite code into the settings' form, not yet sent.
    void typeAFriendsInviteCode() {
        setBalances(30, 4);
        const QString code = TestClient::guest(app.server, "mia").call(ThPacket::Login::AccountDataReq{}).inviteCode;
        openSettings(app, "tg_CS");
        app.tap("bt_RecommendedCode");
        app.waitFor("Popup_UGUI_Coupon");
        app.type("tmp_Input", code);
    }

    /// Sends the code typed, and closes its popup while the code is on its way.
    void sendTheCodeAndClose() {
        app.tap("Popup_UGUI_Coupon/bt_Confirm");
        app.waitUntil([&] { return app.server.count("FriendInviteCodeInputReq") == 1; }, "the code sent");
        app.back();
        app.waitUntilGone("Popup_UGUI_Coupon");
    }

    void openShop() {
        app.tap("bt_FloatingPlusButton");
        app.tap("bt_Shop");
        app.waitFor("Popup_UGUI_Shop");
    }

    /// Opens the confirmation of the cap, among the hats, opening the shop first if need be.
    void openConfirm() {
        if (!app.isShown("Popup_UGUI_Shop"))
            openShop();
        app.drag("Categories", {-700, 0});
        app.step(1);
        app.tap("tg_Kind_8");
        app.tap(cell(Cap, "bt_BuyWithRuby"));
        app.waitFor("Popup_UGUI_ShopConfirm");
    }

    /// On the wallpaper tab, asks to buy the library with gold keys and confirms.
    /// Opens the box that buys the library wallpaper with gold keys.
    void openLibrarysBox() {
        app.tap("tg_Wallpaper");
        app.tap(cell(Library, "tg_Item"));
        app.tap(cell(Library, "bt_BuyWithGoldkey"));
    }

    void buyLibraryWithKeys() {
        openLibrarysBox();
        app.tap("Popup_UGUI_ShopConfirm/bt_BuyWithGoldkey");
    }

    static QString cell(int item, const QString& widget) {
        return QString("ShopItem_item_name_%1/%2").arg(item).arg(widget);
    }

    /// Whether the item's cell is marked as the one chosen.
    bool isMarked(int item) const {
        return app.find(QString("ShopItem_item_name_%1").arg(item))
            ->property("cell")
            .value<QObject*>()
            ->property("selected")
            .toBool();
    }

    /// What the item's cell shows, once it is on screen.
    QObject* cellObject(int item) {
        return app.waitFor("ShopItem_item_name_" + QString::number(item))->property("cell").value<QObject*>();
    }

    /// Whether the shop's preview avatar has the item on.
    static bool previewWears(int item) {
        const NewAvatarController* avatar = Popup_UGUI_Shop::Instance()->avatar()->newAvatar;
        if (!avatar)
            return false;
        return std::ranges::any_of(
            std::initializer_list<const AvatarPartsItemControl*>{
                &avatar->HairParts, &avatar->FaceParts, &avatar->HairAccessoryParts, &avatar->FaceAccessoryParts,
                &avatar->NecklaceParts, &avatar->TopParts},
            [item](const AvatarPartsItemControl* slot) { return slot->Info && slot->Info->Index == item; });
    }
};

TEST_F(ItemShop, AHatBoughtForRubiesIsWornAtHomeAndAfterARestart) {
    setBalances(500, 0);
    openShop();
    app.screenshot("Shop");
    EXPECT_TRUE(app.isShown("Categories/sp_More")) << "more kinds lie past the row's end";
    app.drag("Categories", {-700, 0});
    app.step(1);
    EXPECT_FALSE(app.isShown("Categories/sp_More")) << "the last kind ends the row";
    app.tap("tg_Kind_8");
    app.tap(cell(Cap, "bt_BuyWithRuby"));
    app.waitFor("Popup_UGUI_ShopConfirm");
    app.screenshot("ShopConfirm");
    app.tap("Popup_UGUI_ShopConfirm/bt_BuyWithRuby");
    if (auto* confirm = Popup_UGUI_ShopConfirm::Instance()) // a second tap before the answer
        confirm->rubyButton()->OnClickPurchaseByRuby();
    app.waitUntilGone("Popup_UGUI_ShopConfirm");
    EXPECT_EQ(app.waitForText("tmp_Ruby"), "380");
    EXPECT_EQ(app.server.paths("Store/"), QStringList({"/Store/StorePurchaseTokenReq", "/Store/StoreItemPurchaseReq",
                                                       "/Store/StorePurchaseTokenDeleteNtf"}));

    app.tap(cell(Cap, "bt_Use"));
    app.waitFor(cell(Cap, "bt_InUse"));
    app.screenshot("ShopWorn");
    EXPECT_TRUE(wears(Cap));
    app.back();
    app.waitUntilGone("Popup_UGUI_Shop");

    app.quit();
    app.signIn();
    EXPECT_TRUE(wears(Cap));
    EXPECT_EQ(MyAccount::Ruby(), 380);
}

TEST_F(ItemShop, KeysBoughtInTheMiddleOfAPurchasePayForIt) {
    setBalances(50, 2);
    openShop();
    app.tap("tg_Wallpaper");
    app.tap(cell(Library, "tg_Item"));
    app.screenshot("ShopWallpaper");
    app.tap(cell(Library, "bt_BuyWithGoldkey"));
    app.tap("Popup_UGUI_ShopConfirm/bt_BuyWithGoldkey");
    app.waitUntilTextShows(StringTable::GetString("noti_23000"));
    EXPECT_EQ(app.server.count("Store/"), 0) << "nothing is asked of the server that it would refuse";
    app.tap("bt_Yes");
    app.waitFor("Popup_UGUI_EconomicGoodsShop");
    app.screenshot("GoodsShop");
    app.tap("bt_Goods_0");
    app.tap("bt_Yes");
    app.waitUntil([] { return MyAccount::GoldKey() == 12; }, "ten keys bought");
    EXPECT_EQ(MyAccount::Ruby(), 0);
    app.tap("Popup_UGUI_EconomicGoodsShop/bt_Close");
    app.waitUntilGone("Popup_UGUI_EconomicGoodsShop");

    app.tap("Popup_UGUI_ShopConfirm/bt_BuyWithGoldkey");
    app.waitUntilGone("Popup_UGUI_ShopConfirm");
    EXPECT_EQ(app.waitForText("tmp_Goldkey"), "7");
    EXPECT_EQ(app.waitForText("tmp_Ruby"), "0");
    EXPECT_TRUE(MyAccount::ItemUtil::IsExistItem(Library));
    app.waitFor(cell(Library, "bt_Use"));
}

/// A wallpaper whose sale starts in an hour is not offered; looked at again once it has started, in the same run of
/// the game, it is, and sells.
TEST_F(ItemShop, AProductLookedAtBeforeItsSaleStartsIsSoldOnceItHas) {
    ShopTable::ProductPtr library;
    for (const auto& product : ShopTable::GetProductList(ShopType::WallPaper))
        if (product->itemIndex == Library)
            library = product;
    ASSERT_TRUE(library);
    auto& dates = const_cast<ShopTable::Product&>(*library); // as a table whose sale starts later would read
    dates.fromDate = WallClock::utcNow().addSecs(3600);
    const auto restore = qScopeGuard([&dates] { dates.fromDate = {}; });
    setBalances(50, 20);

    openShop();
    app.tap("tg_Wallpaper");
    app.waitFor(cell(Library + 1, "tg_Item")); // the next wallpaper
    EXPECT_FALSE(app.isShown(cell(Library, "tg_Item"))) << "not yet on sale";
    app.back();
    app.waitUntilGone("Popup_UGUI_Shop");

    WallClock::advance(2 * 3600);
    openShop();
    buyLibraryWithKeys();
    app.waitUntilGone("Popup_UGUI_ShopConfirm");
    app.waitFor(cell(Library, "bt_Use"));
    app.screenshot("ShopSaleStarted");
    EXPECT_TRUE(MyAccount::ItemUtil::IsExistItem(Library));
    EXPECT_EQ(MyAccount::GoldKey(), 15);
}

/// A wallpaper whose sale ends while its confirm box is open is not sold: the server turns the purchase down as it does
/// a product off sale, the learner is told that it is no longer on sale, the box closes and the keys stay.
TEST_F(ItemShop, AProductWhoseSaleEndsWhileItsBoxIsOpenIsRefusedInWords) {
    setBalances(50, 20);
    openShop();
    openLibrarysBox();
    app.waitFor("Popup_UGUI_ShopConfirm");
    buyAfterTheSaleEnded(app, "Popup_UGUI_ShopConfirm", "bt_BuyWithGoldkey", "ShopSaleOver");
    EXPECT_FALSE(app.showsText(StringTable::GetString("noti_24016")));
    EXPECT_FALSE(MyAccount::ItemUtil::IsExistItem(Library));
    EXPECT_EQ(MyAccount::GoldKey(), 20);
    EXPECT_EQ(app.waitForText("tmp_Goldkey"), "20");
}

TEST_F(ItemShop, KeysAskedForWithRubiesThatTheServerNoLongerHasAreNotBought) {
    setBalances(50, 2);
    app.server.db().run("UPDATE learners SET rubies = 20 WHERE guid = ?", MyAccount::UserGUID()); // spent elsewhere
    openShop();
    buyLibraryWithKeys();
    app.tap("bt_Yes");
    app.waitFor("Popup_UGUI_EconomicGoodsShop");
    app.tap("bt_Goods_0");
    app.tap("bt_Yes");
    app.waitUntilTextShows(StringTable::GetString("notenoughruby"));
    EXPECT_FALSE(app.showsText(StringTable::GetString("noti_24016")));
    EXPECT_EQ(MyAccount::GoldKey(), 2);
    EXPECT_EQ(app.waitForText("Popup_UGUI_EconomicGoodsShop/tmp_Ruby"), "20") << "the server's count, not the old one";
}

/// Keys spent on another phone while the goods shop is open: the next pack is bought all the same, and the learner is
/// told so, though the server's count of keys is no higher than the one this phone showed.
TEST_F(ItemShop, KeysBoughtAfterKeysWereSpentElsewhereAreToldAsBought) {
    setBalances(200, 2);
    openShop();
    buyLibraryWithKeys();
    app.tap("bt_Yes");
    app.waitFor("Popup_UGUI_EconomicGoodsShop");
    app.tap("bt_Goods_0");
    app.tap("bt_Yes");
    app.waitUntil([] { return MyAccount::GoldKey() == 12; }, "ten keys bought");
    app.waitUntilGone("Popup_ToastMessage");

    app.server.db().run("UPDATE learners SET gold_keys = 0 WHERE guid = ?", MyAccount::UserGUID()); // spent elsewhere
    app.tap("bt_Goods_0");
    app.tap("bt_Yes");
    app.waitUntilTextShows(StringTable::GetString("noti_24016"));
    EXPECT_FALSE(app.showsText(StringTable::GetString("notenoughruby")));
    EXPECT_EQ(app.goldKeysOnServer(), 10);
    EXPECT_EQ(MyAccount::GoldKey(), 10);
    EXPECT_EQ(app.waitForText("Popup_UGUI_EconomicGoodsShop/tmp_Ruby"), "100");
    app.waitUntilGone("Popup_ToastMessage");

    // The last rubies buy a pack while keys are spent elsewhere: what is left no longer pays for another.
    app.tap("bt_Goods_0");
    app.tap("bt_Yes");
    app.waitUntil([] { return MyAccount::GoldKey() == 20; }, "ten keys more");
    app.waitUntilGone("Popup_ToastMessage");
    app.server.db().run("UPDATE learners SET gold_keys = 0 WHERE guid = ?", MyAccount::UserGUID());
    app.tap("bt_Goods_0");
    app.tap("bt_Yes");
    app.waitUntilTextShows(StringTable::GetString("noti_24016"));
    EXPECT_FALSE(app.showsText(StringTable::GetString("notenoughruby")));
    EXPECT_EQ(MyAccount::GoldKey(), 10);
    EXPECT_EQ(app.waitForText("Popup_UGUI_EconomicGoodsShop/tmp_Ruby"), "0");
}

TEST_F(ItemShop, ATopPutOnTakesTheOnePieceOff) {
    give(Dress, true);
    give(Tee, false);
    app.quit();
    app.signIn();
    ASSERT_TRUE(wears(Dress));
    openShop();
    app.tap("tg_Kind_3");
    app.tap(cell(Tee, "bt_Use"));
    app.waitUntil([this] { return app.server.count("ItemEquipReq") == 2; }, "the one-piece taken off");
    app.waitUntil([this] { return !wears(Dress); }, "the one-piece off");
    EXPECT_TRUE(wears(Tee));
    app.waitFor(cell(Tee, "bt_InUse"));
    app.tap("tg_Bge");
    app.tap(cell(10600002, "tg_Item"));
    app.screenshot("ShopEffects");
}

TEST_F(ItemShop, AnItemPutOnWhoseFirstTryFailsIsWornAtHomeAsTheServerHasIt) {
    give(Tee, false);
    app.quit();
    app.signIn();
    openShop();
    app.tap("tg_Kind_3");
    app.server.inject("ItemEquipReq", {.refuses = true});
    app.tap(cell(Tee, "bt_Use"));
    app.waitFor("Popup_UGUI_MessageBox"); // the try-again box
    app.back();                           // the learner leaves the shop, if the game lets them
    app.waitUntil([this] { return app.server.count("ItemEquipReq") == 2; }, "the item put on again", 15);
    app.step(2);
    const bool isWorn =
        *app.server.db().value<bool>("SELECT is_equipped FROM items JOIN learners ON learners.id = items.learner_id "
                                     "WHERE guid = ? AND item_index = ?",
                                     MyAccount::UserGUID(), Tee);
    EXPECT_TRUE(isWorn);
    EXPECT_EQ(wears(Tee), isWorn) << "the avatar wears what the server says it wears";
}

TEST_F(ItemShop, ADyeUsedWhoseFirstTryFailsColoursTheHairAtHomeAsTheServerHasIt) {
    constexpr int ShortHair = 10010001, RedDye = 10400007;
    give(ShortHair, true);
    give(RedDye, false);
    app.quit();
    app.signIn();
    openShop();
    app.drag("Categories", {-700, 0});
    app.tap("tg_Kind_7");
    app.server.inject("ItemUseReq", {.refuses = true});
    app.tap(cell(RedDye, "bt_Use"));
    app.tap("bt_Yes");
    app.waitFor("Popup_UGUI_MessageBox"); // the try-again box
    app.back();                           // the learner leaves the shop, if the game lets them
    app.waitUntil([this] { return app.server.count("ItemUseReq") == 2; }, "the dye used again", 15);
    app.step(2);
    const auto dyed =
        app.server.db().value<int>("SELECT attached_index FROM items JOIN learners ON learners.id = items.learner_id "
                                   "WHERE guid = ? AND item_index = ?",
                                   MyAccount::UserGUID(), ShortHair);
    EXPECT_EQ(dyed, RedDye);
    const UserItemInfoPtr hair = MyAccount::ItemUtil::GetItemInfo(ShortHair);
    ASSERT_TRUE(hair);
    EXPECT_EQ(*hair->attachItems, QList<int>{RedDye}) << "the hair is coloured as the server has it";
}

/// A dye bought and used colours the hair wherever the avatar is drawn: at home, and on the profile that others see.
TEST_F(ItemShop, ADyeBoughtAndUsedColoursTheHairAtHomeAndForOthers) {
    constexpr int ShortHair = 10010001, RedDye = 10400007;
    give(ShortHair, true);
    app.quit();
    app.signIn();
    setBalances(0, 15);
    openShop();
    app.drag("Categories", {-700, 0});
    app.tap("tg_Kind_7");
    app.tap(cell(RedDye, "bt_BuyWithGoldkey"));
    app.tap("Popup_UGUI_ShopConfirm/bt_BuyWithGoldkey");
    app.waitUntilGone("Popup_UGUI_ShopConfirm");
    EXPECT_EQ(app.waitForText("tmp_Goldkey"), "5");
    app.tap(cell(RedDye, "bt_Use"));
    app.tap("bt_Yes");
    app.waitFor(cell(RedDye, "bt_InUse"));
    app.back();
    app.waitUntilGone("Popup_UGUI_Shop");
    app.screenshot("HomeDyedHair");

    const auto hairColourOf = [](const QList<int>& worn) {
        QObject owner;
        return NewAvatarController::CreateAvatar(worn, &owner)->HairParts.PartsColor;
    };
    const QColor red(ItemTable::GetItem(RedDye)->Color);
    EXPECT_EQ(hairColourOf(MyAccount::EquipItems()), red) << "at home";
    const auto seen =
        TestClient::guest(app.server, "mia").call(ThPacket::User::OtherUserInfoReq{.userGUID = MyAccount::UserGUID()});
    EXPECT_EQ(hairColourOf(*seen.memberItem->equipItems), red) << "for others";
    app.quit();
    app.signIn();
    EXPECT_EQ(hairColourOf(MyAccount::EquipItems()), red) << "after a restart";
}

TEST_F(ItemShop, ATapSelectsOneCellAndTheOneBeforeLetsGoWhileTheOthersStayAsTheyAre) {
    openShop();
    QList<QQuickItem*> cells;
    const std::function<void(QQuickItem*)> gather = [&](QQuickItem* item) {
        if (item->isVisible() && item->objectName().startsWith("ShopItem_"))
            cells.append(item);
        for (QQuickItem* child : item->childItems())
            gather(child);
    };
    app.waitUntil(
        [&] {
            cells.clear();
            gather(app.stage());
            return cells.size() >= 3;
        },
        "three cells");
    const auto cellOf = [](QQuickItem* view) { return view->property("cell").value<QObject*>(); };
    QObject* first = cellOf(cells[0]);
    QObject* second = cellOf(cells[1]);
    QSignalSpy untouched(cellOf(cells[2]), SIGNAL(changed()));

    app.tap(cells[0]->findChild<QQuickItem*>("tg_Item"));
    EXPECT_TRUE(first->property("selected").toBool());
    app.tap(cells[1]->findChild<QQuickItem*>("tg_Item"));
    EXPECT_TRUE(second->property("selected").toBool());
    EXPECT_FALSE(first->property("selected").toBool());
    EXPECT_EQ(untouched.count(), 0) << "a cell that was not selected is not filled again";
}

/// The bear hood and a face, tried on from the list of all kinds, are both still tried on when the avatar tab comes
/// back, and the face still marked, although a wallpaper was chosen and put up meanwhile.
TEST_F(ItemShop, WhatIsTriedOnIsStillWornWhenTheAvatarTabComesBack) {
    give(Library, false);
    app.quit();
    app.signIn();
    openShop();
    ASSERT_FALSE(previewWears(CalmFace));
    app.tap(cell(BearHood, "tg_Item"));
    app.tap(cell(CalmFace, "tg_Item"));
    ASSERT_TRUE(previewWears(BearHood) && previewWears(CalmFace));
    app.tap("tg_Wallpaper");
    app.tap(cell(Library, "bt_Use"));
    app.waitFor(cell(Library, "bt_InUse"));
    ASSERT_TRUE(isMarked(Library));
    app.tap("tg_Avatar");
    app.waitFor(cell(CalmFace, "tg_Item"));
    EXPECT_TRUE(isMarked(CalmFace)) << "a wallpaper chosen takes no avatar item's mark";
    EXPECT_FALSE(isMarked(BearHood));
    EXPECT_TRUE(previewWears(BearHood));
    EXPECT_TRUE(previewWears(CalmFace));
    app.screenshot("ShopAvatarTabAgain");
}

/// A face tried on keeps its mark and its tab's preview when a wallpaper is bought meanwhile.
TEST_F(ItemShop, AFaceTriedOnIsStillMarkedAfterAWallpaperIsBought) {
    openShop();
    app.tap(cell(CalmFace, "tg_Item"));
    ASSERT_TRUE(isMarked(CalmFace));
    buyLibraryWithKeys();
    app.waitFor(cell(Library, "bt_Use"));
    app.tap("tg_Avatar");
    app.waitFor(cell(CalmFace, "tg_Item"));
    EXPECT_TRUE(isMarked(CalmFace)) << "the wallpaper bought takes no avatar item's mark";
    EXPECT_TRUE(previewWears(CalmFace));
}

/// Many items changed at once, as when every owned item is updated, fill a cell once.
TEST_F(ItemShop, ABurstOfItemChangesFillsTheCellsOnce) {
    openShop();
    QObject* face = cellObject(CalmFace);
    ASSERT_TRUE(face);
    QSignalSpy filled(face, SIGNAL(changed()));
    for (int i = 0; i < 5; ++i)
        emit AccountEvents::Instance().itemsChanged();
    app.waitUntil([&] { return filled.count() > 0; }, "the cell filled again");
    app.step(1);
    EXPECT_EQ(filled.count(), 1);
}

/// A wallpaper bought fills its cell once, and no cell of the effect tab, which fills its cells again as it opens.
TEST_F(ItemShop, AWallpaperBoughtFillsItsCellOnceAndNoneOfAHiddenTab) {
    openShop();
    app.tap("tg_Bge");
    QObject* petals = cellObject(Petals);
    ASSERT_TRUE(petals);
    openLibrarysBox();
    app.waitFor("Popup_UGUI_ShopConfirm");
    QObject* library = cellObject(Library);
    ASSERT_TRUE(library);
    QSignalSpy libraryFilled(library, SIGNAL(changed()));
    QSignalSpy petalsFilled(petals, SIGNAL(changed()));
    app.tap("Popup_UGUI_ShopConfirm/bt_BuyWithGoldkey");
    app.waitFor(cell(Library, "bt_Use"));
    app.step(1);
    EXPECT_EQ(libraryFilled.count(), 1);
    EXPECT_EQ(petalsFilled.count(), 0);
}

/// A worn cap taken off in the shop stays off the preview when the avatar tab comes back.
TEST_F(ItemShop, AnItemTakenOffStaysOffWhenTheAvatarTabComesBack) {
    give(Cap, true);
    app.quit();
    app.signIn();
    openShop();
    app.drag("Categories", {-700, 0});
    app.tap("tg_Kind_8");
    ASSERT_TRUE(previewWears(Cap));
    app.tap(cell(Cap, "bt_InUse"));
    app.waitFor(cell(Cap, "bt_Use"));
    ASSERT_FALSE(wears(Cap));
    ASSERT_FALSE(previewWears(Cap));
    app.tap("tg_Wallpaper");
    app.waitFor(cell(Library, "tg_Item"));
    app.tap("tg_Avatar");
    app.waitFor(cell(Cap, "bt_Use"));
    EXPECT_FALSE(previewWears(Cap)) << "the preview is as the avatar tab left it";
}

/// A list that starts again shows the learner as they are: the cell chosen before is no longer marked as tried on.
TEST_F(ItemShop, AListThatStartsAgainMarksNoCellItsPreviewNoLongerShows) {
    openShop();
    auto* shop = Popup_UGUI_Shop::Instance();
    const QString petals = ItemTable::GetItem(Petals)->Sprite;
    struct Case {
        const char* list;
        int item;
        std::function<void()> open;
        std::function<void()> leaveAndComeBack;
        std::function<bool()> previewShowsIt;
    };
    const std::vector<Case> cases{
        {"the list of all kinds", BearHood, [] {},
         [&] {
             app.tap("tg_Kind_1");
             app.tap("tg_Kind_0");
         },
         [] { return previewWears(BearHood); }},
        {"the wallpapers", Library, [&] { app.tap("tg_Wallpaper"); },
         [&] {
             app.tap("tg_Avatar");
             app.tap("tg_Wallpaper");
         },
         [&] { return shop->property("wallpaper").toString().endsWith("Building_Wall_Library"); }},
        {"the effects", Petals, [&] { app.tap("tg_Bge"); },
         [&] {
             app.tap("tg_Avatar");
             app.tap("tg_Bge");
         },
         [&] { return shop->property("effect").toString() == petals; }},
    };
    for (const auto& [list, item, open, leaveAndComeBack, previewShowsIt] : cases) {
        SCOPED_TRACE(list);
        open();
        app.tap(cell(item, "tg_Item"));
        ASSERT_TRUE(previewShowsIt());
        leaveAndComeBack();
        app.waitFor(cell(item, "tg_Item"));
        EXPECT_FALSE(previewShowsIt()) << "the preview shows the learner as they are";
        EXPECT_FALSE(isMarked(item)) << "so no cell is marked as tried on";
    }
}

TEST_F(ItemShop, AnItemThatComesByMailAfterTheShopClosedShowsAsTheLearnersOwn) {
    openShop();
    app.waitFor(cell(BearHood, "bt_BuyWithRuby"));
    app.back();
    app.waitUntilGone("Popup_UGUI_Shop");
    Server::Database& db = app.server.db();
    db.run("INSERT OR IGNORE INTO mail_welcomed SELECT id FROM learners WHERE guid = ?", MyAccount::UserGUID());
    db.run("INSERT INTO mails (guid, learner_id, mail_type, str_index, args, item_type, item_index, item_count, ends) "
           "SELECT randomblob(12), id, ?, 'mail_challenge_reward', '[\"\", \"5\"]', ?, ?, 1, ? FROM learners "
           "WHERE guid = ?",
           MailType::GM_Message, MailItemType::Item, BearHood, QDateTime::currentSecsSinceEpoch() + 86400,
           MyAccount::UserGUID());

    openMailbox(app);
    app.tap(app.waitForShowing("MailListItem", "month 5"));
    app.tap("Popup_UGUI_MessageBox/bt_Ok");
    app.waitFor("Popup_UGUI_TreasureChest");
    app.step(Popup_UGUI_TreasureChest::OpenSeconds);
    app.tap("Popup_UGUI_TreasureChest/bt_Ok");
    app.waitUntilGone("Popup_UGUI_TreasureChest");
    ASSERT_TRUE(MyAccount::ItemUtil::IsExistItem(BearHood));
    app.back();
    app.waitUntilGone("Popup_UGUI_MailBox");

    openShop();
    app.waitFor(cell(BearHood, "bt_Use"));
    EXPECT_FALSE(app.isShown(cell(BearHood, "bt_BuyWithRuby")));
    EXPECT_FALSE(app.isShown(cell(BearHood, "bt_BuyWithGoldkey")));
}

// Bought on another phone while this one's shop was open: the server refuses a second one and takes nothing, and the
// shop says so and shows the hat as the learner's own, to be put on.
TEST_F(ItemShop, AHatBoughtElsewhereMeanwhileIsNotPaidForAgainAndShowsAsTheLearnersOwn) {
    setBalances(500, 0);
    openConfirm();
    give(Cap, false);
    app.tap("Popup_UGUI_ShopConfirm/bt_BuyWithRuby");
    app.waitUntilTextShows(StringTable::GetString("shop_already_owned"));
    app.waitUntilGone("Popup_UGUI_ShopConfirm");
    app.waitFor(cell(Cap, "bt_Use"));
    app.screenshot("ShopAlreadyOwned");
    EXPECT_FALSE(app.showsText(StringTable::GetString("noti_24016")));
    EXPECT_EQ(app.waitForText("tmp_Ruby"), "500");
    EXPECT_EQ(app.server.db().value<int>("SELECT rubies FROM learners WHERE guid = ?", MyAccount::UserGUID()), 500);
    app.tap(cell(Cap, "bt_Use"));
    app.waitFor(cell(Cap, "bt_InUse"));
    EXPECT_TRUE(wears(Cap));
}

TEST_F(ItemShop, TheBuildingOfACourseIsBoughtOnce) {
    app.server.db().run(
        "INSERT INTO user_cards (learner_id, course, card) SELECT id, ?, 1 FROM learners WHERE guid = ?",
        ContentsType::EverydayLife, MyAccount::UserGUID());
    setBalances(200, 0);
    openShop();
    app.tap("tg_Classic");
    app.waitFor("bt_Ruby");
    app.screenshot("ShopBuildings");
    app.tap("bt_Ruby");
    app.tap("Popup_UGUI_ShopConfirm/bt_BuyWithRuby");
    app.waitUntilGone("Popup_UGUI_ShopConfirm");
    EXPECT_EQ(app.waitForText("tmp_Ruby"), "50");
    app.waitUntilTextShows(StringTable::GetString("shop_no_buildings"));
    EXPECT_EQ(app.server.count("BuildingPurchaseNeedInfoReq"), 1);
}

/// A purchase leaves the list as it was: a grid of wallpapers or effects keeps its rows, of which only the cell bought
/// changes, and the list of buildings, scrolled down, loses the row bought and stays where it was.
TEST_F(ItemShop, APurchaseLeavesTheListWhereItWas) {
    // The game lists three buildings more than the server sells, ahead of the others, so that the list still scrolls
    // after the purchase in the tallest window: one bought from the list's end is one that the server sells.
    const QString table = TableResource::text("Scripts/ShopTable");
    const auto restore = qScopeGuard([&] { ShopTable::Instance().Read(table); });
    QString more;
    int index = 9000;
    for (const char* course : {"SuperBeginner20_V1", "LoveExpert21", "Waiter21"})
        more += QString("<Product Index=\"%1\"><Sale>True</Sale><ContentsType>%2</ContentsType>"
                        "<ShopType>Building</ShopType><Ruby>150</Ruby></Product>\n")
                    .arg(index++)
                    .arg(course);
    const qsizetype firstBuilding = table.lastIndexOf("<Product", table.indexOf("<ShopType>Building"));
    ASSERT_GT(firstBuilding, 0);
    ASSERT_TRUE(ShopTable::Instance().Read(QString(table).insert(firstBuilding, more)));
    QList<ContentsType> courses;
    for (const auto& product : ShopTable::GetBuildingList())
        courses.append(product->contentsType);
    ASSERT_EQ(courses.size(), 10);
    for (const ContentsType course : courses)
        app.server.db().run(
            "INSERT OR IGNORE INTO user_cards (learner_id, course, card) SELECT id, ?, 1 FROM learners WHERE guid = ?",
            course, MyAccount::UserGUID());
    setBalances(100000, 0);
    openShop();
    const auto buy = [&](const QString& list, const QString& button) {
        QQuickItem* view = app.find(list);
        QQuickItem* found = nullptr;
        for (QQuickItem* item : app.findAll(list + "/" + button))
            if (!found && JourneyItems::isWhollyInView(view, item))
                found = item;
        ASSERT_TRUE(found) << "a product in view on " << list.toStdString();
        app.tap(found);
        app.tap("Popup_UGUI_ShopConfirm/bt_BuyWithRuby");
        app.waitUntilGone("Popup_UGUI_ShopConfirm");
        app.step(1);
    };

    auto* shop = Popup_UGUI_Shop::Instance();
    for (const auto& [tab, list, panel] :
         {std::tuple("tg_Wallpaper", "sc_Wallpaper", static_cast<QAbstractItemModel*>(shop->wallpaperPanel())),
          std::tuple("tg_Bge", "sc_Bge", static_cast<QAbstractItemModel*>(shop->bgePanel()))}) {
        app.tap(tab);
        app.waitFor(QString(list) + "/bt_BuyWithRuby");
        QSignalSpy resets(panel, &QAbstractItemModel::modelReset);
        buy(list, "bt_BuyWithRuby");
        EXPECT_EQ(resets.count(), 0) << list;
        EXPECT_TRUE(app.isShown(QString(list) + "/bt_Use")) << "the cell bought shows it owned";
    }

    // Down to the buildings' end, as far as the list holds at this window's size.
    app.tap("tg_Classic");
    app.waitFor("sc_Classic/bt_Ruby");
    QQuickItem* buildings = app.find("sc_Classic");
    const int count = buildings->property("count").toInt();
    const double height = buildings->property("contentHeight").toDouble();
    ASSERT_GT(height, buildings->height()) << "the buildings scroll";
    const double top = buildings->property("contentY").toDouble();
    app.drag("sc_Classic", {0, -height}, 0.2);
    app.step(2);
    const double scrolled = buildings->property("contentY").toDouble();
    ASSERT_GT(scrolled, top) << "the buildings scrolled";
    QSignalSpy resets(shop->classicPanel()->buildings(), &QAbstractItemModel::modelReset);
    QSignalSpy removals(shop->classicPanel()->buildings(), &QAbstractItemModel::rowsRemoved);
    buy("sc_Classic", "bt_Ruby");
    EXPECT_EQ(buildings->property("count").toInt(), count - 1);
    EXPECT_EQ(resets.count(), 0) << "the row bought leaves, and the others stay as they were";
    EXPECT_EQ(removals.count(), 1);
    // At its end the list rises by the row bought at most; it still scrolls, so a list sent to its top would show.
    const double row = height - buildings->property("contentHeight").toDouble();
    ASSERT_GT(scrolled - row, top + 1) << "the buildings still scroll";
    const double now = buildings->property("contentY").toDouble();
    EXPECT_LE(now, scrolled + 1);
    EXPECT_GE(now, scrolled - row - 1) << "at most the row bought up";
}

TEST_F(ItemShop, ACouponCodeIsSentInCapitalsAndGivesItsRubiesOnce) {
    setBalances(30, 0);
    app.tap("bt_FloatingPlusButton");
    app.tap("bt_Settings");
    app.tap("tg_CS");
    app.tap("bt_Coupon");
    app.waitFor("Popup_UGUI_Coupon");
    app.type("tmp_Input", "gift25");
    EXPECT_EQ(JourneyDriver::textOf(app.find("tmp_Input")), "GIFT25");
    app.screenshot("Coupon");
    // Told to the live server's services alone.
    const auto connection = std::exchange(AppConfig::Instance().ConnectType, PacketConst::ConnectType::Real);
    app.tap("Popup_UGUI_Coupon/bt_Confirm");
    EXPECT_EQ(app.waitForText("Popup_GetRewards/tmp_Count"), "x25");
    AppConfig::Instance().ConnectType = connection;
    const auto told = [](const QString& service, const QString& event) {
        return std::ranges::count_if(AnalyticsLog::eventsNamed(event, service),
                                     [](const QVariantMap& parameters) { return parameters["Code"] == "GIFT25"; });
    };
    EXPECT_EQ(told("social", "User_Coupon"), 1);
    EXPECT_EQ(told("product", "[[User]] Coupon"), 0) << "nor the product analytics and the server's event log";
    app.screenshot("CouponRewards");
    EXPECT_EQ(*app.server.received<ThPacket::Coupon::UseCouponReq>().first().couponCode, "GIFT25");
    EXPECT_EQ(MyAccount::Ruby(), 55);
    app.tap("Popup_GetRewards/bt_Ok");
    app.waitUntilGone("Popup_GetRewards");

    app.type("tmp_Input", "gift25");
    app.tap("Popup_UGUI_Coupon/bt_Confirm");
    app.waitUntilTextShows(StringTable::GetString("noti_21055"));
    EXPECT_EQ(MyAccount::Ruby(), 55);
}

/// A learner on a Japanese keyboard types the codes in its full-width letters. The phone's other learner took the
/// welcome coupon, which a phone takes once: the learner is told so in their language, and the gift code's rubies
/// reach home's purse.
TEST_F(ItemShop, ACouponCodeTypedInFullWidthIsTakenAndAPhonesOnceOnlyCouponIsRefusedWithItsReason) {
    TestClient sibling = TestClient::guest(app.server, "sibling's phone");
    TestClient siblingHere = secondDevice(app.server, sibling, iOSKeyChain::GetUUID());
    ASSERT_EQ(siblingHere.call(ThPacket::Coupon::UseCouponReq{.couponCode = QString("WELCOME")}).result,
              ThPacket::PacketResult::UseCoupon::Success);
    app.relaunchIn(LanguageType::Japanese);
    setBalances(30, 0);
    openSettings(app, "tg_CS");
    app.tap("bt_Coupon");
    app.waitFor("Popup_UGUI_Coupon");

    app.type("tmp_Input", u"ｗｅｌｃｏｍｅ"_s);
    app.tap("Popup_UGUI_Coupon/bt_Confirm");
    app.waitUntilTextShows(u"このクーポンは端末ごとに一度だけ使えます。"_s);
    app.screenshot("CouponOnceADevice_Japanese");
    app.closeByTap("Popup_UGUI_MessageBox", "bt_Ok");
    EXPECT_EQ(JourneyDriver::textOf(app.find("tmp_Input")), u"ＷＥＬＣＯＭＥ"_s) << "the code stays to be mended";
    EXPECT_EQ(MyAccount::GoldKey(), 0);

    app.type("tmp_Input", u"ｇｉｆｔ２５"_s);
    app.tap("Popup_UGUI_Coupon/bt_Confirm");
    EXPECT_EQ(app.waitForText("Popup_GetRewards/tmp_Count"), "x25");
    app.screenshot("CouponRewards_Japanese");
    app.tap("Popup_GetRewards/bt_Ok");
    app.closeByBack("Popup_UGUI_Coupon");
    app.closeByBack("Popup_UGUI_Settings");
    EXPECT_EQ(app.waitForText("TopUI/t_Ruby"), "55") << "home's purse";
}

/// A coupon's link comes while the learner looks at the hats: the cap that it gives is theirs on its cell at once, to
/// put on, where the cell still offered it for rubies.
TEST_F(ItemShop, AnItemThatACouponFromALinkGivesShowsAsTheLearnersInTheShopOpenBeneath) {
    openShop();
    app.drag("Categories", {-700, 0});
    app.step(1);
    app.tap("tg_Kind_8");
    app.waitFor(cell(GraduationCap, "bt_BuyWithRuby"));
    ASSERT_TRUE(RunningGame::send(app.dataFolder(), "lumora://english/playapp?message=coupon&couponcode=GRADUATE"));
    app.waitFor("Popup_UGUI_Coupon");
    app.tap("Popup_UGUI_Coupon/bt_Confirm");
    app.tap("Popup_GetRewards/bt_Ok");
    app.closeByBack("Popup_UGUI_Coupon");
    app.waitFor(cell(GraduationCap, "bt_Use"));
    EXPECT_FALSE(app.isShown(cell(GraduationCap, "bt_BuyWithRuby")));
    app.screenshot("ShopAfterCoupon");
    app.tap(cell(GraduationCap, "bt_Use"));
    app.waitFor(cell(GraduationCap, "bt_InUse"));
    EXPECT_TRUE(wears(GraduationCap));
}

TEST_F(ItemShop, ACouponCodeTooLongInALinkIsCutAsTheFieldShowsItAndRefusedAsNoCode) {
    const QString code = QString("GIFT25").leftJustified(40, 'X');
    ASSERT_TRUE(RunningGame::send(app.dataFolder(), "lumora://english/playapp?message=coupon&couponcode=" + code));
    app.waitFor("Popup_UGUI_Coupon");
    EXPECT_EQ(JourneyDriver::textOf(app.find("tmp_Input")), code.left(32));
    app.screenshot("CouponFromLink");
    app.tap("Popup_UGUI_Coupon/bt_Confirm");
    app.waitUntilTextShows(StringTable::GetString("noti_21053"));
    EXPECT_EQ(*app.server.received<ThPacket::Coupon::UseCouponReq>().first().couponCode, code.left(32));
    app.tapText("OK");
    EXPECT_TRUE(app.isShown("Popup_UGUI_Coupon/bt_Confirm")) << "the game goes on";
}

TEST_F(ItemShop, AFriendsInviteCodeTypedInTheSettingsPutsItsKeysInThePurseAtOnce) {
    typeAFriendsInviteCode();
    app.tap("Popup_UGUI_Coupon/bt_Confirm");
    app.waitUntilTextShows("Invite code accepted!");
    app.waitUntilGone("Popup_UGUI_Coupon");
    const auto [rubies, keys] =
        *app.server.db().row<int, int>("SELECT rubies, gold_keys FROM learners WHERE guid = ?", MyAccount::UserGUID());
    ASSERT_GT(keys, 4) << "the server gave the invited learner their keys";
    EXPECT_EQ(MyAccount::GoldKey(), keys);
    EXPECT_EQ(MyAccount::Ruby(), rubies);
    EXPECT_EQ(app.waitForText("t_GoldKey"), QString::number(keys)) << "home's purse";
    app.screenshot("InviteCodeKeys");
}

/// The code goes with no busy sign, and the learner may close its popup before the answer: the keys that it paid are
/// in the purse all the same.
TEST_F(ItemShop, AnInviteCodeAnsweredAfterItsPopupClosedStillPutsItsKeysInThePurse) {
    typeAFriendsInviteCode();
    app.whileHeld("FriendInviteCodeInputReq", [&] { sendTheCodeAndClose(); });
    app.waitUntilTextShows("Invite code accepted!");
    const int keys = app.goldKeysOnServer();
    ASSERT_GT(keys, 4) << "the server gave the invited learner their keys";
    EXPECT_EQ(MyAccount::GoldKey(), keys);
}

/// The learner closes the popup while the code is on its way, opens it again and sends the same code: the second tap
/// hears the first one's answer, which the server would not give a second code.
TEST_F(ItemShop, AnInviteCodeSentAgainWhileTheFirstIsOnItsWayHearsTheFirstsAnswer) {
    typeAFriendsInviteCode();
    const QString code = JourneyDriver::textOf(app.find("tmp_Input"));
    app.whileHeld("FriendInviteCodeInputReq", [&] {
        sendTheCodeAndClose();
        app.tap("bt_RecommendedCode");
        app.waitFor("Popup_UGUI_Coupon");
        app.type("tmp_Input", code);
        app.tap("Popup_UGUI_Coupon/bt_Confirm");
        app.step(1);
    });
    app.waitUntilTextShows("Invite code accepted!");
    app.waitUntilGone("Popup_UGUI_Coupon");
    app.step(2);
    EXPECT_EQ(app.server.count("FriendInviteCodeInputReq"), 1);
    EXPECT_FALSE(app.showsText(StringTable::GetString("recommendcode_fail")));
    const int keys = app.goldKeysOnServer();
    EXPECT_EQ(MyAccount::GoldKey(), keys);
}

/// The session has lapsed when the code goes: the server refuses it unread and the game signs in again as the same
/// learner. No answer is on its way any more, so the code sent again goes and is answered.
TEST_F(ItemShop, AnInviteCodeMetByALapsedSessionCanBeSentAgainOnceSignedInAgain) {
    typeAFriendsInviteCode();
    const QString code = JourneyDriver::textOf(app.find("tmp_Input"));
    Http::clearCookies();
    app.server.forgetRequests();
    app.tap("Popup_UGUI_Coupon/bt_Confirm");
    app.waitUntil([&] { return app.server.count("AuthenticationReq") == 1; }, "the sign-in again");
    app.waitForHome();
    openSettings(app, "tg_CS");
    app.tap("bt_RecommendedCode");
    app.waitFor("Popup_UGUI_Coupon");
    app.type("tmp_Input", code);
    app.tap("Popup_UGUI_Coupon/bt_Confirm");
    app.waitUntilTextShows("Invite code accepted!");
    EXPECT_EQ(app.server.count("FriendInviteCodeInputReq"), 2);
    const int keys = app.goldKeysOnServer();
    ASSERT_GT(keys, 4) << "the server gave the invited learner their keys";
    EXPECT_EQ(MyAccount::GoldKey(), keys);
}

/// What the sale's popup shows of the yearly plan on sale and of the monthly one, in the edition's prices.
void expectPlans(JourneyDriver& app) {
    EXPECT_EQ(app.waitForText("Popup_UGUI_HotDeal/BasicProduct/t_Name"),
              StringTable::GetString("product_plan_1_month"));
    EXPECT_EQ(app.waitForText("Popup_UGUI_HotDeal/BasicProduct/t_Price"), "$7.99");
    EXPECT_EQ(app.waitForText("Popup_UGUI_HotDeal/SaleProduct/t_Name"),
              StringTable::GetString("product_plan_12_months"));
    EXPECT_EQ(app.waitForText("Popup_UGUI_HotDeal/SaleProduct/t_Price"), "$59.99");
    app.waitUntil([&] { return app.waitFor("Popup_UGUI_HotDeal/tt_Banner")->property("ready").toBool(); },
                  "the sale's banner");
    EXPECT_TRUE(app.find("Popup_UGUI_HotDeal/tt_Banner")->property("url").toString().endsWith("HotDealBanner.jpg"));
}

TEST_F(ItemShop, TheSaleCouponOpensADaysHotDealThatHomeAsksForAgain) {
    const QDateTime noon({2026, 3, 2}, {12, 0}, Qt::UTC);
    app.server.setClock(noon);
    EXPECT_FALSE(app.isShown("HotDealControl")) << "no sale runs yet";
    app.tap("bt_FloatingPlusButton");
    app.tap("bt_Settings");
    app.tap("tg_CS");
    app.tap("bt_Coupon");
    app.type("tmp_Input", "flashsale");
    app.tap("Popup_UGUI_Coupon/bt_Confirm");
    app.waitFor("Popup_UGUI_HotDeal");
    app.waitUntil([&] { return app.waitForText("Popup_UGUI_HotDeal/t_RemainTime").startsWith("23:59:"); },
                  "the time left");
    EXPECT_EQ(app.waitForText("Popup_UGUI_HotDeal/t_Title"), "Today only: a year for less");
    expectPlans(app);
    app.screenshot("HotDeal", 1);
    app.closeByTap("Popup_UGUI_HotDeal", "bt_Close");
    app.closeByBack("Popup_UGUI_Coupon");
    app.closeByBack("Popup_UGUI_Settings");

    // Home's icon counts the sale down at once and each second, and opens it.
    const QString shown = app.waitForText("TopUI/t_RemainTime");
    EXPECT_TRUE(shown.startsWith("23:59:")) << shown;
    app.waitUntil([&] { return app.waitForText("TopUI/t_RemainTime") != shown; }, "the icon's next second");
    app.screenshot("HomeHotDeal", 1);
    app.tap("HotDealControl");
    app.waitFor("Popup_UGUI_HotDeal");
    expectPlans(app);
    EXPECT_TRUE(app.waitForText("Popup_UGUI_HotDeal/t_RemainTime").startsWith("23:59:"));
    app.tap("Popup_UGUI_HotDeal/bt_Buy");
    app.waitUntilTextShows(StringTable::GetString("noti_Inapp_fail_initialize"));

    app.server.setClock(noon.addSecs(3600));
    app.launch();
    app.waitForHome();
    app.waitUntil([&] { return app.server.count("EventInAppProductInfoReq") == 2; }, "home's question");
    EXPECT_FALSE(app.isShown("Popup_UGUI_HotDeal")) << "home opens the sale only when the server says so";
    EXPECT_EQ(app.waitForText("TopUI/t_RemainTime"), "23:00:00");
}

// The sale in the other interface languages, from home's icon.
TEST_F(ItemShop, TheSaleSpeaksTheLearnersLanguage) {
    const QDateTime noon({2026, 3, 2}, {12, 0}, Qt::UTC);
    app.server.setClock(noon);
    app.server.db().run("INSERT INTO event_sales SELECT id, ? FROM learners WHERE guid = ?",
                        noon.addSecs(3600).toSecsSinceEpoch(), MyAccount::UserGUID());
    for (const auto& [language, title] : {std::pair{LanguageType::Korean, "오늘만 12개월 이용권 특가"},
                                          {LanguageType::Japanese, "本日限り 12か月プラン特価"}}) {
        // As the settings tell the server when the learner picks a language there.
        app.server.db().run("UPDATE learners SET ui_language = ? WHERE guid = ?", language, MyAccount::UserGUID());
        app.relaunchIn(language);
        const QString name = Language::name(language);
        app.waitFor("HotDealControl");
        app.screenshot("HomeHotDeal_" + name, 1);
        app.tap("HotDealControl");
        EXPECT_EQ(app.waitForText("Popup_UGUI_HotDeal/t_Title"), QString(title));
        expectPlans(app);
        app.screenshot("HotDeal_" + name, 1);
        app.closeByTap("Popup_UGUI_HotDeal", "bt_Close");
    }
}

} // namespace

namespace {

class PurchaseInterrupted : public ItemShop, public testing::WithParamInterface<InterruptedStep> {
protected:
    int owned() {
        return app.server.db()
            .value<int>("SELECT count FROM items JOIN learners ON learners.id = learner_id WHERE guid = ? AND "
                        "item_index = ?",
                        MyAccount::UserGUID(), Cap)
            .value_or(0);
    }
};

// However buying a hat is interrupted, the learner ends with the hat, bought once and paid for once, and the purse
// shows what the server holds.
TEST_P(PurchaseInterrupted, BuysOnceAndPaysOnce) {
    const Interruption by = GetParam().by;
    setBalances(500, 0);
    openConfirm();
    const QString buy = "Popup_UGUI_ShopConfirm/bt_BuyWithRuby";
    switch (by) {
    case Interruption::Relaunch:
    case Interruption::Back: interrupt(app, by); break;
    case Interruption::Background:
        app.tap(buy); // and away before the answer has come
        visitBackground(app);
        break;
    case Interruption::Refused:
        app.server.inject(GetParam().step, {.refuses = true});
        app.tap(buy);
        break;
    case Interruption::DoubleTap: tapTwice(app, buy); break;
    }
    app.step(1);
    app.screenshot(QString("PurchaseInterrupted_%1_%2").arg(GetParam().step, nameOf(by)));
    if (app.isShown("Popup_UGUI_MessageBox") && app.showsText("Do you want to quit?"))
        app.tap("Popup_UGUI_MessageBox/bt_No");
    if (app.canTap("Popup_UGUI_MessageBox/bt_Ok"))
        app.tap("Popup_UGUI_MessageBox/bt_Ok");
    app.waitUntil([this] { return !app.isWaiting(); }, "the game to stop waiting");
    app.step(1);
    if (owned() == 0) { // not bought yet: the learner buys it
        if (!app.isShown("Popup_UGUI_ShopConfirm"))
            openConfirm();
        app.tap(buy);
    }
    app.waitUntilGone("Popup_UGUI_ShopConfirm");
    app.waitFor(cell(Cap, "bt_Use"));
    EXPECT_EQ(owned(), 1);
    EXPECT_EQ(app.server.db().value<int>("SELECT rubies FROM learners WHERE guid = ?", MyAccount::UserGUID()), 380);
    EXPECT_EQ(app.waitForText("tmp_Ruby"), "380");
    EXPECT_FALSE(app.isShown("Popup_UGUI_MessageBox"));
}

const std::vector<InterruptedStep> PurchaseCases{{"Confirm", Interruption::Relaunch},
                                                 {"Confirm", Interruption::Back},
                                                 {"Paying", Interruption::Background},
                                                 {"StorePurchaseTokenReq", Interruption::Refused},
                                                 {"StoreItemPurchaseReq", Interruption::Refused},
                                                 {"Confirm", Interruption::DoubleTap}};

INSTANTIATE_TEST_SUITE_P(Shop, PurchaseInterrupted, testing::ValuesIn(PurchaseCases),
                         testing::PrintToStringParamName());

} // namespace

namespace {

/// The shop opened and closed again leaves nothing behind after the first time.
TEST_F(ItemShop, TheShopLeavesNothingBehindRoundAfterRound) {
    LiveObjects::expectNothingPilesUp([&] {
        openShop();
        app.waitUntil([&] { return !app.isWaiting(); }, "the shop");
        app.backToHome();
        app.step(2);
    });
}

/// A background effect lasts thirty days from its purchase, and sign-in says how many are left after a restart.
TEST_F(ItemShop, AnEffectBoughtForThirtyDaysSaysSoAfterARestart) {
    // Midday keeps the purchase and the restart on one day of the service, whose days turn at 15:00 UTC.
    const QDateTime midday{QDate(2026, 5, 4), QTime(12, 0), Qt::UTC};
    const auto pinClocks = [&] {
        WallClock::set(midday);
        app.server.setClock(midday);
    };
    pinClocks();
    setBalances(100, 0);
    openShop();
    app.tap("tg_Bge");
    app.tap(cell(Petals, "tg_Item"));
    app.tap(cell(Petals, "bt_BuyWithRuby"));
    app.tap("Popup_UGUI_ShopConfirm/bt_BuyWithRuby");
    app.waitUntilGone("Popup_UGUI_ShopConfirm");
    EXPECT_EQ(app.waitForText("tmp_Ruby"), "70");
    app.tap(cell(Petals, "tg_Item"));
    const QString thirtyLeft = format(StringTable::GetString("days_left"), 30);
    EXPECT_EQ(app.waitForText(cell(Petals, "sp_RemainingTime")), thirtyLeft);
    app.back();
    app.waitUntilGone("Popup_UGUI_Shop");

    app.quit();
    pinClocks();
    app.signIn();
    openShop();
    app.tap("tg_Bge");
    app.tap(cell(Petals, "tg_Item"));
    app.screenshot("ShopEffectDaysLeft");
    EXPECT_EQ(app.waitForText(cell(Petals, "sp_RemainingTime")), thirtyLeft);
}

// An effect whose last day ends while the game stays open has run out: the shop sells it again, rather than offering
// to wear what the server no longer holds, with a day still left.
TEST_F(ItemShop, AnEffectThatRunsOutWhileTheGameStaysOpenIsSoldAgain) {
    // Ten to midnight in the service's days, which turn at 15:00 UTC: the effect's last day.
    const QDateTime lateEvening{QDate(2026, 5, 4), QTime(14, 50), Qt::UTC};
    const auto setClocks = [&](const QDateTime& time) {
        WallClock::set(time);
        app.server.setClock(time);
    };
    const QByteArray learner = MyAccount::UserGUID();
    app.quit();
    setClocks(lateEvening);
    const qint64 today = WallClock::toServiceTime(lateEvening).date().toJulianDay();
    app.server.db().run("INSERT OR REPLACE INTO items (learner_id, item_index, count, expires_day) "
                        "SELECT id, ?, 1, ? FROM learners WHERE guid = ?",
                        Petals, today + 1, learner);
    app.signIn();
    setBalances(100, 0);
    openShop();
    app.tap("tg_Bge");
    app.tap(cell(Petals, "tg_Item"));
    ASSERT_EQ(app.waitForText(cell(Petals, "sp_RemainingTime")), format(StringTable::GetString("days_left"), 1));
    ASSERT_FALSE(app.isShown(cell(Petals, "bt_BuyWithRuby")));
    app.back();
    app.waitUntilGone("Popup_UGUI_Shop");

    setClocks(lateEvening.addSecs(20 * 60));
    app.step(1);
    openShop();
    app.tap("tg_Bge");
    app.tap(cell(Petals, "tg_Item"));
    app.waitFor(cell(Petals, "bt_BuyWithRuby"));
    EXPECT_NE(app.textOf(cell(Petals, "sp_RemainingTime"), 0), format(StringTable::GetString("days_left"), 1));
    app.tap(cell(Petals, "bt_BuyWithRuby"));
    app.tap("Popup_UGUI_ShopConfirm/bt_BuyWithRuby");
    app.waitUntilGone("Popup_UGUI_ShopConfirm");
    EXPECT_EQ(app.waitForText("tmp_Ruby"), "70");
    app.tap(cell(Petals, "tg_Item"));
    EXPECT_EQ(app.waitForText(cell(Petals, "sp_RemainingTime")), format(StringTable::GetString("days_left"), 30));
    app.screenshot("ShopEffectBoughtAgain");
}

} // namespace
