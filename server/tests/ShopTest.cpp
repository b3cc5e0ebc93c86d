/*
 * Drives the shop, the items, the avatars and the coupons through protocol calls to a test server,
 * then checks the answers and what the account holds afterwards. The fixture starts with one guest
 * and known balances; a purchase first fetches a token and then spends it. Where no call produces
 * the state a test needs, the test writes it straight into the server's database or moves the
 * server's clock. Later calls read that shared state, so the order of the steps within a test
 * matters.
 */
#include "protocol/Coupon.h"
#include "protocol/Etc.h"
#include "protocol/Login.h"
#include "protocol/ProtocolUtil.h"
#include "protocol/Ranking.h"
#include "protocol/Store.h"
#include "protocol/User.h"
#include "server/tests/Learners.h"
#include "support/Printers.h"
#include "support/TestServer.h"
#include "tables/BuiltInTables.h"
#include "tables/shop/GoldKeyTable.h"

#include <gmock/gmock.h>

#include <QUrl>

#include <functional>
#include <limits>

namespace {

using namespace ThPacket::Store;
using testing::UnorderedElementsAre;
using ThPacket::PacketResult::ShopPurchase;
using ThPacket::PacketResult::UseCoupon;
using namespace Qt::StringLiterals;

// Products of the shop table.
constexpr int Cap = 61, Library = 72, Petals = 78, ComboRevivals = 1;
// Item indices, which are numbers of another kind than the product indices above: buying product
// 61 puts item 10080005 into the account.
constexpr int CapItem = 10080005, PetalsItem = 10600001, Ruby = 10300002, BobHair = 10010002, DarkDye = 10400001;

// Each test gets a fresh fixture, so purchases, used coupons and clock changes do not carry over
// from one test to the next.
class Shop : public testing::Test {
protected:
    // Runs after the members are built, so mia's row already exists for the update to find.
    // Expected balances in the tests count down from these 500 rubies and 10 keys.
    void SetUp() override { setBalances(500, 10); }

    // The update has no WHERE, so it sets the balances of all learners present at that moment. A
    // guest made later in a test is not touched by it.
    void setBalances(int rubies, int keys) {
        server.db().run("UPDATE learners SET rubies = ?, gold_keys = ?", rubies, keys);
    }

    // Asks the server for a new token on each call. The answer's field is optional and is
    // dereferenced unchecked, so this suits only products for which the server grants one.
    QString token(int product) { return *mia.call(StorePurchaseTokenReq{.productIndex = product}).purchaseToken; }

    // Fetches its own token for the same product, so a refusal seen through this helper comes from
    // the price, the count or ownership and not from the token. Tests about tokens build the
    // request themselves.
    StoreItemPurchaseAck buy(int product, int count = 1) {
        return mia.call(StoreItemPurchaseReq{.productIndex = product, .purchaseToken = token(product), .count = count});
    }

    // Must stay declared before mia: members are built in this order and destroyed in reverse, and
    // her initialiser already uses the server.
    TestServer server;
    TestClient mia = TestClient::guest(server, "mia");
};

TEST_F(Shop, APurchasePaysTheTablesPriceAndGivesTheNewTotal) {
    // The cap costs 120 rubies, so 500 becomes 380 and the 10 keys stay. The answer carries the
    // new balances, and the account read afterwards must agree with it.
    const auto bought = buy(Cap);
    EXPECT_EQ(bought.result, ShopPurchase::Success);
    EXPECT_EQ(bought.coin, 500 - 120);
    EXPECT_EQ(bought.goldKey, 10);
    ASSERT_EQ(bought.itemList->size(), 1);
    EXPECT_EQ(bought.itemList->first()->itemIndex, CapItem);
    EXPECT_EQ(bought.itemList->first()->itemCount, 1);
    EXPECT_EQ(mia.account()->coin, 380);

    // The 380 rubies left would pay for a second cap, so the refusal is about owning it already,
    // and the balance stays at 380.
    const auto again = buy(Cap);
    EXPECT_EQ(again.result, ShopPurchase::AlreadyBuy);
    EXPECT_EQ(again.coin, 380);
}

TEST_F(Shop, ATokenServesOnePurchaseOfItsOwnProductAndOfItsOwnLearner) {
    // The token is shown first for another product. That attempt fails and still uses the token
    // up, so the right product fails with it next.
    const QString capToken = token(Cap);
    EXPECT_EQ(mia.call(StoreItemPurchaseReq{.productIndex = Library, .purchaseToken = capToken}).result,
              ShopPurchase::DeveloperError);
    EXPECT_EQ(mia.call(StoreItemPurchaseReq{.productIndex = Cap, .purchaseToken = capToken}).result,
              ShopPurchase::DeveloperError)
        << "a token that was shown once is gone";

    // The product matches this time and the token is unused; only the learner differs from the one
    // it was issued to.
    TestClient ben = TestClient::guest(server, "ben");
    const QString bensToken = *ben.call(StorePurchaseTokenReq{.productIndex = Cap}).purchaseToken;
    EXPECT_EQ(mia.call(StoreItemPurchaseReq{.productIndex = Cap, .purchaseToken = bensToken}).result,
              ShopPurchase::DeveloperError);

    // A token that the client hands back is gone at once, without having bought anything.
    const QString deleted = token(Cap);
    mia.call(StorePurchaseTokenDeleteNtf{.purchaseToken = deleted});
    EXPECT_EQ(mia.call(StoreItemPurchaseReq{.productIndex = Cap, .purchaseToken = deleted}).result,
              ShopPurchase::DeveloperError);

    // Eleven minutes is 660 seconds, by which time an unused token has run out.
    const QString stale = token(Cap);
    server.advanceClock(11 * 60);
    EXPECT_EQ(mia.call(StoreItemPurchaseReq{.productIndex = Cap, .purchaseToken = stale}).result,
              ShopPurchase::DeveloperError);
    // None of the five refusals above took a ruby.
    EXPECT_EQ(mia.account()->coin, 500);
}

TEST_F(Shop, TooFewLeavesEverythingAsItWas) {
    // 119 is one ruby short of the cap's 120, and 4 keys are too few for the library, so each
    // currency is refused with its own result.
    setBalances(119, 4);
    EXPECT_EQ(buy(Cap).result, ShopPurchase::NotEnoughCoin);
    EXPECT_EQ(buy(Library).result, ShopPurchase::NotEnoughGoldKey);
    // At 5 rubies each, 999 revivals cost 4995, far above 119, so the price refuses them. A count
    // of 1000 is refused as a count instead, which makes 999 the largest that gets as far as the
    // price.
    EXPECT_EQ(buy(ComboRevivals, 999).result, ShopPurchase::NotEnoughCoin) << "counted without overflow";
    EXPECT_EQ(buy(ComboRevivals, 1000).result, ShopPurchase::DeveloperError);
    // Two caps would cost 240, which 119 cannot pay either. The answer is still DeveloperError, so
    // the count is judged before the balance.
    EXPECT_EQ(buy(Cap, 2).result, ShopPurchase::DeveloperError) << "one of what does not stack";
    EXPECT_EQ(mia.call(StoreItemPurchaseReq{.productIndex = 4242, .purchaseToken = token(Cap)}).result,
              ShopPurchase::DeveloperError);
    // Reads the account anew, because a refused purchase must leave both balances and the item
    // list as they were, whatever its answer said.
    const auto account = mia.account();
    EXPECT_EQ(account->coin, 119);
    EXPECT_EQ(account->goldKey, 4);
    EXPECT_TRUE(account->userItemList->isEmpty());
}

TEST_F(Shop, StackableItemsAddUpAndDaysRunOn) {
    // Three revivals at 5 rubies leave 485. The count in the answer is the total owned, so buying
    // one more reports 4 and not 1.
    const auto revivals = buy(ComboRevivals, 3);
    EXPECT_EQ(revivals.coin, 500 - 3 * 5);
    EXPECT_EQ(revivals.itemList->first()->itemCount, 3);
    EXPECT_EQ(buy(ComboRevivals).itemList->first()->itemCount, 4);

    // A rent lasts 30 days. After 10 days 20 are left, and a second rent makes 20 + 30 = 50.
    EXPECT_EQ(buy(Petals).itemList->first()->remainDays, 30);
    server.advanceClock(10 * 24 * 3600);
    EXPECT_EQ(buy(Petals).itemList->first()->remainDays, 50) << "a second rent adds to what is left";
    // The packed items of the sign-in cannot say the days left, so its list of timed items does.
    const auto signedIn = *mia.call(ThPacket::Login::AccountDataReq{}).durationItemList;
    // The four revivals are owned as well but have no days, so the petals are the one entry here.
    ASSERT_EQ(signedIn.size(), 1);
    EXPECT_EQ(signedIn.first()->itemIndex, PetalsItem);
    EXPECT_EQ(signedIn.first()->remainDays, 50);
    // The 50 days pass in two steps of 25, with the account read in between while 25 days are
    // left. After the second step none are left, and the petals are missing from the item list.
    server.advanceClock(25 * 24 * 3600);
    mia.account();
    server.advanceClock(25 * 24 * 3600);
    const auto items = *mia.account()->userItemList;
    EXPECT_FALSE(std::ranges::any_of(items, [](const auto& item) { return item->itemIndex == PetalsItem; }));
}

// An effect that ran out while worn is not worn again when it is bought again after another was put on in its place.
TEST_F(Shop, AnEffectThatRanOutComesBackUnwornOnceAnotherIsWorn) {
    constexpr int Stars = 79, StarsItem = 10600002;
    // Asks the server again on each call, so it shows what is worn at the clock's current time and
    // not a remembered list.
    const auto worn = [this] { return *mia.account()->memberItem->equipItems; };
    buy(Petals);
    mia.call(ItemEquipReq{.itemIndex = PetalsItem});
    // 25 of the 30 days are gone, so the petals are still worn. Six more make 31, which is past
    // the end.
    server.advanceClock(25 * 24 * 3600);
    EXPECT_THAT(worn(), UnorderedElementsAre(PetalsItem));
    server.advanceClock(6 * 24 * 3600);
    EXPECT_TRUE(worn().isEmpty()) << "the petals ran out";
    buy(Stars);
    mia.call(ItemEquipReq{.itemIndex = StarsItem});
    // The petals have days again, but buying does not put them on. The stars stay the one effect
    // worn, where a leftover mark on the petals would bring both back.
    buy(Petals);
    EXPECT_THAT(worn(), UnorderedElementsAre(StarsItem));
}

// The first avatar is made of starter parts and the tutorial's hat; a hat of the shop is bought.
TEST_F(Shop, ANewAvatarWearsTheTutorialsHatForNothingButNoItemOfTheShop) {
    constexpr int TutorialHat = 10080024;
    // The hat was not bought or granted before, so making the avatar is what gives it to the
    // learner.
    const auto made = mia.call(PartsAvatarCreateReq{.avatarPartsItems = QList{BobHair, TutorialHat}});
    EXPECT_TRUE(made.equipItems->contains(TutorialHat));
    // The hair alone is accepted above, so the shop's cap is what gets the request refused. The
    // refusal is an HTTP status and not a result in an answer, hence statusOf.
    EXPECT_EQ(mia.statusOf(PartsAvatarCreateReq{.avatarPartsItems = QList{BobHair, CapItem}}), 400);
    // The hat is owned since the first call. Asking again must leave its count at 1 rather than
    // raise it to 2.
    const auto again = mia.call(PartsAvatarCreateReq{.avatarPartsItems = QList{TutorialHat}});
    ASSERT_EQ(again.updateItemInfos->size(), 1);
    EXPECT_EQ(again.updateItemInfos->first()->itemCount, 1) << "owned once, however often it is asked for";
}

TEST_F(Shop, ADyeColoursTheHairThatIsWorn) {
    mia.call(PartsAvatarCreateReq{.avatarPartsItems = QList{BobHair}});
    EXPECT_TRUE(mia.call(ItemUseReq{.itemIndex = DarkDye}).updateItemInfos->isEmpty()) << "not owned";
    // The SELECT gives the dye to each learner in the database, which here is mia alone.
    server.db().run("INSERT INTO items (learner_id, item_index, count) SELECT id, ?, 1 FROM learners", DarkDye);
    const auto used = mia.call(ItemUseReq{.itemIndex = DarkDye});
    // The dye is attached to the hair, so the changed item in the answer is the hair, with the dye
    // listed under it.
    ASSERT_EQ(used.updateItemInfos->size(), 1);
    EXPECT_EQ(used.updateItemInfos->first()->itemIndex, BobHair);
    EXPECT_EQ(*used.updateItemInfos->first()->attachItems, QList{DarkDye});
    EXPECT_TRUE(used.equipItems->contains(DarkDye)) << "worn, so that the hair shows its colour";

    // From here the dye must follow the dyed hair through each change. The steps build on one
    // another: each starts from the hair that the step before left on.
    constexpr int ShortHair = 10010001;
    server.db().run("INSERT INTO items (learner_id, item_index, count) SELECT id, ?, 1 FROM learners", ShortHair);
    EXPECT_FALSE(mia.call(ItemEquipReq{.itemIndex = ShortHair}).equipItems->contains(DarkDye))
        << "other hair has its own colour";
    EXPECT_TRUE(mia.call(ItemEquipReq{.itemIndex = BobHair}).equipItems->contains(DarkDye)) << "dyed hair, its dye";
    // The short hair was already replaced by the dyed hair, so taking it off must change nothing,
    // the dye included.
    EXPECT_TRUE(mia.call(ItemEquipReq{.itemIndex = ShortHair, .unselect = true}).equipItems->contains(DarkDye))
        << "hair that is not worn, taken off";
    EXPECT_FALSE(mia.call(ItemEquipReq{.itemIndex = BobHair, .unselect = true}).equipItems->contains(DarkDye))
        << "the dyed hair taken off takes its dye with it";
    EXPECT_TRUE(mia.call(ItemEquipReq{.itemIndex = BobHair}).equipItems->contains(DarkDye)) << "and put back on";
    // The dyed hair was put back on just above, so its dye is worn when the avatar is made again.
    // The new hair has none attached, and the dye must go.
    EXPECT_FALSE(mia.call(PartsAvatarCreateReq{.avatarPartsItems = QList{ShortHair}}).equipItems->contains(DarkDye))
        << "an avatar made again with other hair";
}

TEST_F(Shop, HairDyedByAnOlderServerWearsItsDyeAfterAnUpdate) {
    constexpr int ShortHair = 10010001, RedDye = 10400002;
    mia.call(PartsAvatarCreateReq{.avatarPartsItems = QList{BobHair}});
    // Both dyes are owned, so ownership cannot explain why one ends up worn and the other not.
    // Only the hair that each is attached to differs.
    for (const int item : {DarkDye, RedDye, ShortHair})
        server.db().run("INSERT INTO items (learner_id, item_index, count) SELECT id, ?, 1 FROM learners", item);
    // The older server attached the dye to the hair and left the dye off.
    server.db().run("UPDATE items SET attached_index = ? WHERE item_index = ?", DarkDye, BobHair);
    server.db().run("UPDATE items SET attached_index = ? WHERE item_index = ?", RedDye, ShortHair);
    // Setting the recorded version back by one makes the restart run the last update of the items
    // again, now over the rows prepared above. The rows must therefore be written before the
    // restart.
    server.db().run("UPDATE schema_versions SET version = version - 1 WHERE owner = 'Items'");
    server.restart();
    const auto worn = *mia.account()->memberItem->equipItems;
    EXPECT_TRUE(worn.contains(DarkDye)) << "the dye of the hair worn";
    EXPECT_FALSE(worn.contains(RedDye)) << "hair not worn leaves its dye off";
}

/// Everyone in a list wears the dye of their own worn hair: not one that another learner owns, nor one used on hair
/// that is not worn, nor one used up or run out.
TEST_F(Shop, EachAvatarInAListWearsTheDyeOfItsOwnWornHair) {
    using namespace ThPacket::Ranking;
    constexpr int ShortHair = 10010001, RedDye = 10400002;
    server.setClock(QDateTime({2026, 3, 4}, {12, 0}, Qt::UTC)); // a Wednesday: the week does not turn during the test
    TestClient ben = TestClient::guest(server, "ben");
    TestClient cy = TestClient::guest(server, "cy");
    for (TestClient* learner : {&mia, &ben, &cy})
        learner->call(PartsAvatarCreateReq{.avatarPartsItems = QList{BobHair}});
    // The rows of a ranking name learners by GUID while the tables use numeric ids, so both are
    // needed: ids to write the state, GUIDs to find each learner in the answer.
    const QByteArray mias = mia.account()->memberItem->userGUID, bens = ben.account()->memberItem->userGUID,
                     cys = cy.account()->memberItem->userGUID;
    auto& db = server.db();
    const auto idOf = [&](const QByteArray& guid) {
        return *db.value<qint64>("SELECT id FROM learners WHERE guid = ?", guid);
    };
    const qint64 miaId = idOf(mias), benId = idOf(bens), cyId = idOf(cys);
    // Mia's dye is used through the real call. The states of the other two are written directly,
    // as they take a dye used up or run out after the hair was dyed.
    db.run("INSERT INTO items (learner_id, item_index, count) VALUES (?, ?, 1)", miaId, DarkDye);
    mia.call(ItemUseReq{.itemIndex = DarkDye});
    // Ben's hair was dyed with a dye that he has used up, and his other hair, which he does not wear, with one that he
    // has. Cy's was dyed with a dye whose days have run out.
    db.run("UPDATE items SET attached_index = ? WHERE learner_id IN (?, ?) AND item_index = ?", DarkDye, benId, cyId,
           BobHair);
    // The numbered parameters let benId and RedDye appear more than once. Ben gets three rows: the
    // short hair with the red dye attached, one red dye, and the dark dye with a count of 0.
    db.run(
        "INSERT INTO items (learner_id, item_index, count, attached_index) VALUES (?1, ?2, 1, ?3), (?1, ?3, 1, NULL),"
        " (?1, ?4, 0, NULL)",
        benId, ShortHair, RedDye, DarkDye);
    // The last day is stored as a Julian day number. 1 March lies three days before the test's
    // clock, so this dye has run out although its count is 1.
    db.run("INSERT INTO items (learner_id, item_index, count, expires_day) VALUES (?, ?, 1, ?)", cyId, DarkDye,
           QDate(2026, 3, 1).toJulianDay());
    // The friendships are written from mia's side, since she is the one who asks for the ranking
    // of friends.
    for (const qint64 other : {benId, cyId})
        db.run("INSERT INTO friends (learner_id, friend_id, since) VALUES (?, ?, 0)", miaId, other);

    const auto friends = [&] {
        return mia.call(RankingReq{
            .kind = RankingKind::LibraryFriendScore, .span = RankingSpan::Overall, .range = RankingRange::Memebers});
    };
    friends(); // seeds the week
    // Needs the call above first, because max(week) reads the weeks seeded by it. All three get a
    // score of 10, so that each has a row in the ranking.
    db.run("INSERT OR REPLACE INTO ranking_scores SELECT id, ?, (SELECT max(week) FROM ranking_weeks_seeded), 10, 0 "
           "FROM learners WHERE id IN (?, ?, ?)",
           RankingKind::LibraryFriendScore, miaId, benId, cyId);
    // The answer holds its rows as packed data with a count beside it. They are unpacked and keyed
    // by GUID, so the checks do not depend on how equal scores are ordered.
    const RankingAck_Bin ranking = friends();
    std::map<QByteArray, QList<int>> worn;
    for (const auto& row : ProtocolUtil::GetList(ranking.rankingData, ranking.count, &ProtocolUtil::GetRankingItem))
        worn[row->memberItem->userGUID] = *row->memberItem->equipItems;
    EXPECT_THAT(worn[mias], UnorderedElementsAre(BobHair, DarkDye));
    // Ben has a row for the dark dye with a count of 0, and mia owns one. Neither may colour his
    // hair, and the red dye on his unworn hair may not show either.
    EXPECT_THAT(worn[bens], UnorderedElementsAre(BobHair));
    EXPECT_THAT(worn[cys], UnorderedElementsAre(BobHair));
}

/// Whatever pays rubies or gold keys, a balance near the most that it can hold stops there instead of turning over.
TEST_F(Shop, EveryGrantStopsABalanceAtTheMostItHolds) {
    using namespace ThPacket::Etc;
    // Balances are held as int here, so this is 2147483647; adding to it unchecked would overflow.
    constexpr int Most = std::numeric_limits<int>::max();
    // The tables must be read before the next line, which takes the price of the first pack of
    // keys from them.
    ASSERT_TRUE(TableManager::readBuiltInTables());
    const int pack = GoldKeyTable::GetGoldKeyList().first()->coin;
    // One way of being paid, with the balances it raises. The name goes into the failure message,
    // as all grants share the same checks.
    struct Grant {
        const char* name;
        std::function<void()> pay;
        bool paysRubies, paysKeys;
    };
    const std::vector<Grant> grants{
        {"the lab's chest", [&] { mia.call(OpenTreasureChestReq{.type = TreasureChestType::LaboratoryEventReward}); },
         true, true},
        {"an ad's rubies", [&] { mia.call(AdRewardRubyReq{}); }, true, false},
        {"a review's keys", [&] { mia.call(ReviewEventRewardReq{}); }, false, true},
        {"a pack of keys", [&] { mia.call(ExchangeCoinToGoldKeyReq{.exchangeCoin = pack}); }, false, true},
        {"the testers' rubies", [&] { mia.call(QACommandReq{.functionName = "AddRuby"}); }, true, false},
        {"the testers' keys", [&] { mia.call(QACommandReq{.functionName = "AddGoldKey"}); }, false, true},
    };
    for (const Grant& grant : grants) {
        // Set again for each grant, as the one before left a balance at the limit. One below it, a
        // grant of 1 lands exactly on the limit and a larger one has to stop there.
        setBalances(Most - 1, Most - 1);
        grant.pay();
        // Reads the stored balances rather than the grant's answer, so grants with quite different
        // answers can be checked alike.
        const auto [rubies, keys] = *server.db().row<int, int>("SELECT rubies, gold_keys FROM learners WHERE guid = ?",
                                                               mia.account()->memberItem->userGUID);
        // Only the balances that a grant pays are checked. The pack of keys, for one, is paid for
        // with rubies, so rubies are not expected at the limit after it.
        if (grant.paysRubies)
            EXPECT_EQ(rubies, Most) << grant.name;
        if (grant.paysKeys)
            EXPECT_EQ(keys, Most) << grant.name;
    }
}

TEST_F(Shop, ACouponCodeIsUsedOncePerAccountInAnyCase) {
    // A round start for the sum: the coupon pays 25 rubies, and 30 + 25 = 55 is what both the
    // answer and the account must show.
    setBalances(30, 0);
    using ThPacket::Coupon::UseCouponReq;
    const auto used = mia.call(UseCouponReq{.couponCode = QString("gift25")});
    EXPECT_EQ(used.result, UseCoupon::Success);
    ASSERT_EQ(used.itemList->size(), 1);
    EXPECT_EQ(used.itemList->first()->itemIndex, Ruby);
    EXPECT_EQ(used.itemList->first()->itemCount, 55) << "the new total";
    EXPECT_EQ(mia.call(UseCouponReq{.couponCode = QString("GIFT25")}).result, UseCoupon::AlreadyUse);
    EXPECT_EQ(mia.call(UseCouponReq{.couponCode = QString("NOSUCH")}).result, UseCoupon::InvalidCouponCode);
    EXPECT_EQ(mia.call(UseCouponReq{.couponCode = QString("SPRING2026")}).result, UseCoupon::Expiration);
    // A code of 100 letters is refused by HTTP status before any coupon result is given, so it is
    // read with statusOf.
    EXPECT_EQ(mia.statusOf(UseCouponReq{.couponCode = QString(100, 'A')}), 413);
    EXPECT_EQ(mia.account()->coin, 55);

    // The use is recorded for the account, so mia's does not keep ben from the same code.
    TestClient ben = TestClient::guest(server, "ben");
    EXPECT_EQ(ben.call(UseCouponReq{.couponCode = QString("GIFT25")}).result, UseCoupon::Success);
}

/// A code typed on a Korean or Japanese keyboard in its full-width letters, or pasted with the spaces and the line
/// break around it, is the same code.
TEST_F(Shop, ACouponCodeTypedInFullWidthOrPastedWithSpacesIsTheSameCode) {
    using ThPacket::Coupon::UseCouponReq;
    // The three codes mix full-width and ordinary characters, upper and lower case, the
    // ideographic space U+3000 and line ends. Each gets a new learner on a phone of its own, since
    // an account may use the coupon once.
    for (const QString& code : {u"ｇｉｆｔ２５"_s, u"\u3000ＧＩＦＴ25\n"_s, u" Gift25\r\n"_s}) {
        TestClient learner = TestClient::guest(server, "phone of " + code);
        const int rubies = learner.account()->coin;
        EXPECT_EQ(learner.call(UseCouponReq{.couponCode = code}).result, UseCoupon::Success) << code.toStdString();
        EXPECT_EQ(learner.account()->coin, rubies + 25) << code.toStdString();
        // The plain spelling now counts as used, which shows that the use was recorded under the
        // common form and not as it was typed.
        EXPECT_EQ(learner.call(UseCouponReq{.couponCode = u"GIFT25"_s}).result, UseCoupon::AlreadyUse);
    }
}

/// A coupon that a device may take once is not taken again there by another of its learners, who is told why; the
/// learner who was refused may take other codes there, and the coupon on a phone of their own.
TEST_F(Shop, ACouponForOnceADeviceIsRefusedToTheDevicesNextLearner) {
    using ThPacket::Coupon::UseCouponReq;
    EXPECT_EQ(mia.call(UseCouponReq{.couponCode = u"WELCOME"_s}).result, UseCoupon::Success);
    TestClient ben = TestClient::guest(server, "ben");
    // Signs ben's account in on the phone named "mia", the one on which the coupon has just been
    // used.
    TestClient bensOnMiasPhone = secondDevice(server, ben, "mia");
    EXPECT_EQ(bensOnMiasPhone.call(UseCouponReq{.couponCode = u"WELCOME"_s}).result, UseCoupon::OnceDevice);
    EXPECT_EQ(bensOnMiasPhone.call(UseCouponReq{.couponCode = u"GIFT25"_s}).result, UseCoupon::Success);
    EXPECT_EQ(mia.call(UseCouponReq{.couponCode = u"WELCOME"_s}).result, UseCoupon::AlreadyUse) << "her own reason";
    // The refusal on mia's phone must not have been recorded as a use by ben, or this would answer
    // AlreadyUse.
    EXPECT_EQ(ben.call(UseCouponReq{.couponCode = u"WELCOME"_s}).result, UseCoupon::Success) << "on his own phone";
}

} // namespace

TEST_F(Shop, AProductForRealMoneyMayBeBoughtWhileOnOfferAndNoSaleRuns) {
    using ThPacket::PacketResult::InAppPurchaseAvailable;
    // Two products on offer and one that does not exist, which is answered with NeedRetry.
    constexpr int RubyPack = 1, ComboRevivalPack = 21, NoProduct = 999;
    for (const auto& [product, expected] : {std::pair{RubyPack, InAppPurchaseAvailable::Success},
                                            {ComboRevivalPack, InAppPurchaseAvailable::Success},
                                            {NoProduct, InAppPurchaseAvailable::NeedRetry}}) {
        const auto answer =
            mia.call(InAppPurchaseAvailableReq{.productIndex = product, .storeType = StoreType::GooglePlay});
        EXPECT_EQ(answer.result, expected) << product;
    }

    // No sale coupon was used in this test, so there is no time left to show and no banner to pop
    // up.
    const auto sale = mia.call(EventInAppProductInfoReq{});
    EXPECT_EQ(sale.remainSecond, 0);
    EXPECT_FALSE(sale.popupBanner);
}

/// A world begun before the sale coupon came takes its code on the update.
TEST_F(Shop, TheSaleCouponIsTakenOnAWorldBegunBeforeIt) {
    using ThPacket::Coupon::UseCouponReq;
    // Recreates the older state while the server is stopped: the code is missing and the version
    // is 2. The start then runs the later coupon updates, which have to add the code.
    server.stop();
    server.db().run("DELETE FROM coupon_codes WHERE code = 'FLASHSALE'");
    server.db().run("UPDATE schema_versions SET version = 2 WHERE owner = 'Coupons'");
    server.start();
    EXPECT_EQ(mia.call(UseCouponReq{.couponCode = u"FLASHSALE"_s}).result, UseCoupon::Success);
}

TEST_F(Shop, TheSaleCouponStartsADaysSaleForItsLearnerAlone) {
    using ThPacket::Coupon::UseCouponReq;
    const auto hasEventProduct = [](TestClient& learner) {
        // The enum value is a bit's position and not a mask, so the flags are shifted down before
        // the lowest bit is tested. For a position of 3, flags of 8 give 8 >> 3 = 1.
        const qint32 flags = *learner.account()->userInfoExFlag;
        return (flags >> int(UserInfoExFlag::ApplyEventSubsProduct) & 1) != 0;
    };
    const auto saleRuns = [](TestClient& learner) {
        return hasNotice(contentsInfo(learner), ContentsNoticeFlag::InAppPurchaseEvent);
    };
    const QDateTime noon({2026, 3, 2}, {12, 0}, Qt::UTC);
    // The clock is fixed before the coupon is used, as the sale runs for 24 hours from that
    // moment.
    server.setClock(noon);
    TestClient ben = TestClient::guest(server, "ben");
    EXPECT_EQ(mia.call(UseCouponReq{.couponCode = QString("flashsale")}).result, UseCoupon::Success);
    EXPECT_EQ(mia.call(UseCouponReq{.couponCode = QString("FLASHSALE")}).result, UseCoupon::AlreadyUse);

    // One hour in, 23 * 3600 = 82800 seconds must be left. The refused second use of the code at
    // noon has not changed that.
    server.setClock(noon.addSecs(3600));
    const auto sale = mia.call(EventInAppProductInfoReq{});
    EXPECT_EQ(sale.remainSecond, 23 * 3600);
    EXPECT_TRUE(sale.popupBanner);
    EXPECT_FALSE(sale.needsMoveStore);
    EXPECT_FALSE(sale.shopPopup) << "the coupon's popup opens it, and home only shows its icon";
    EXPECT_EQ(sale.title, "Today only: a year for less");
    // The answer gives a full URL while the test server's request takes a path, so the path is cut
    // out and then fetched to show that the picture is really served.
    const QString banner = QUrl(*sale.bannerImageUrl).path();
    EXPECT_THAT(banner.toStdString(), testing::EndsWith("/Events/HotDealBanner.jpg"));
    EXPECT_EQ(server.request(banner).status, 200);
    // The sale offers a product beside the ordinary one. They must differ, and each must be open
    // to purchase while the sale runs.
    EXPECT_NE(*sale.productIndex, *sale.basicProductIndex);
    for (const int product : {*sale.productIndex, *sale.basicProductIndex}) {
        const auto onOffer =
            mia.call(InAppPurchaseAvailableReq{.productIndex = product, .storeType = StoreType::GooglePlay});
        EXPECT_EQ(onOffer.result, ThPacket::PacketResult::InAppPurchaseAvailable::Success) << product;
    }
    EXPECT_TRUE(saleRuns(mia));
    EXPECT_TRUE(hasEventProduct(mia));
    // Ben has used no coupon, so the same three signs of a sale must be absent for him at the same
    // moment.
    EXPECT_EQ(ben.call(EventInAppProductInfoReq{}).remainSecond, 0);
    EXPECT_FALSE(saleRuns(ben));
    EXPECT_FALSE(hasEventProduct(ben));

    // The title is chosen when the sale is asked about, so a change of language shows at once in a
    // sale already running.
    mia.call(ThPacket::User::ChangeUILanguageNtf{.languageType = LanguageType::Korean});
    EXPECT_EQ(mia.call(EventInAppProductInfoReq{}).title, "오늘만 12개월 이용권 특가");
    mia.call(ThPacket::User::ChangeUILanguageNtf{.languageType = LanguageType::Japanese});
    EXPECT_EQ(mia.call(EventInAppProductInfoReq{}).title, "本日限り 12か月プラン特価");

    // Exactly 24 hours after the start the sale is over: its last moment lies before this one, and
    // the notice and the account's flag go with it.
    server.setClock(noon.addSecs(24 * 3600));
    EXPECT_EQ(mia.call(EventInAppProductInfoReq{}).remainSecond, 0);
    EXPECT_FALSE(saleRuns(mia));
    EXPECT_FALSE(hasEventProduct(mia));
}
