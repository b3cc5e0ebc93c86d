/*
 * Tests what the learner can afford and how the two balances behave at their limits. The fixture
 * sets 30 rubies and 4 gold keys before each test, so none depends on what another left behind.
 */
#include "model/Balances.h"
#include "model/MyAccount.h"
#include "protocol/Login.h"
#include "shop/CalcMyCash.h"
#include "shop/ShopExtensions.h"
#include "support/EngineTest.h"
#include "tables/BuiltInTables.h"

namespace {

class Currency : public EngineTest {
protected:
    Currency() {
        TableManager::readBuiltInTables();
        using ThPacket::Login::AccountDataAck;
        MyAccount::SetAccountData(std::make_shared<AccountDataAck>(AccountDataAck{.coin = 30, .goldKey = 4}));
    }
};

TEST_F(Currency, AProductIsAffordableUpToTheExactBalanceOfItsOwnCurrency) {
    ShopTable::Product product;
    product.ruby = 10;
    // The price type that a new product starts with is not paid from the 30 rubies.
    EXPECT_FALSE(ShopExtensions::IsPurchaseItem(&product, 1));
    product.priceType = PriceType::Ruby;
    // 3 pieces cost exactly the 30 rubies held and 4 cost 40. The largest count would come to
    // 21474836470, which passes the test only if the total is not reckoned in an int.
    EXPECT_TRUE(ShopExtensions::IsPurchaseItem(&product, 3));
    EXPECT_FALSE(ShopExtensions::IsPurchaseItem(&product, 4));
    EXPECT_FALSE(ShopExtensions::IsPurchaseItem(&product, std::numeric_limits<int>::max()));
}

TEST_F(Currency, BalancesStopAtZeroAndIgnoreOtherItems) {
    // 4 less 10 would be -6 and stops at 0. Item 2001 is neither currency, so the rubies end at 30
    // + 5 = 35.
    CalcMyCash::SubMyMoney(ItemTable::GetGoldKeyItemIndex(), 10);
    CalcMyCash::AddMyMoney(ItemTable::GetRubyItemIndex(), 5);
    CalcMyCash::AddMyMoney(2001, 5);
    EXPECT_EQ(MyAccount::GoldKey(), 0);
    EXPECT_EQ(MyAccount::Ruby(), 35);
}

TEST_F(Currency, BalancesStopAtTheMostThatTheyHold) {
    constexpr int Most = std::numeric_limits<int>::max();
    // One below the limit, so that adding 5 would overflow an int. The rubies go through AddPaid
    // and the keys through AddMyMoney, which tests the limit on both ways in.
    MyAccount::SetRuby(Most - 1);
    MyAccount::SetGoldKey(Most - 1);
    MyAccount::AddPaid({.itemIndex = ItemTable::GetRubyItemIndex(), .itemCount = 5});
    CalcMyCash::AddMyMoney(ItemTable::GetGoldKeyItemIndex(), 5);
    EXPECT_EQ(MyAccount::Ruby(), Most);
    EXPECT_EQ(MyAccount::GoldKey(), Most);
}

} // namespace
