/*
 * Checks what loyalty levels, an attendance and a treasure chest pay or show, against the built-in
 * tables. The fixture loads those tables before it signs in an account with 25 points, which is
 * below the first level. Account totals are global, so the attendance test reads its payment from
 * MyAccount and not from the popup.
 */
#include "events/attendance/Popup_UGUI_Attendance.h"
#include "events/attendance/Popup_UGUI_TreasureChest.h"
#include "events/attendance/Popup_VIP.h"
#include "model/MyAccount.h"
#include "protocol/Login.h"
#include "support/EngineTest.h"
#include "tables/BuiltInTables.h"
#include "tables/ItemTable.h"
#include "tables/progress/AttendanceTable.h"

namespace {

class Loyalty : public EngineTest {
protected:
    Loyalty() {
        TableManager::readBuiltInTables();
        MyAccount::SetAccountData(std::make_shared<ThPacket::Login::AccountDataAck>(
            ThPacket::Login::AccountDataAck{.memberItem = MemberItem{.userGUID = QByteArray(12, 1)}, .VIPPoint = 25}));
    }
};

TEST_F(Loyalty, TheRewardsOfEveryLevelCrossedAreCounted) {
    // Sums the rubies alone, so other items paid for the same levels do not disturb the count. A
    // jump from 25 to 105 must give 5 + 10 = 15.
    const auto rubiesOf = [](int before, int after) {
        int rubies = 0;
        for (const UserItemInfo& reward : Popup_VIP::RewardsCrossed(before, after))
            rubies += ItemTable::IsRuby(reward.itemIndex) ? *reward.itemCount : 0;
        return rubies;
    };
    EXPECT_EQ(rubiesOf(25, 35), 5) << "level 1";
    EXPECT_EQ(rubiesOf(25, 105), 5 + 10) << "levels 1 and 2 at once";
    EXPECT_EQ(rubiesOf(35, 40), 0) << "no level crossed";
    EXPECT_EQ(rubiesOf(105, 25), 0);
}

TEST_F(Loyalty, AnAttendanceThatCrossesTwoLevelsAddsBothLevelsRewardsBeforeAnyPopupCelebrates) {
    const auto today = AttendanceTable::GetAttendanceRewardItem(1);
    ASSERT_TRUE(today);
    // Whichever item the table gives for day 1, its amount lands in the right total and the other
    // stays 0, leaving the level rewards as the fixed part.
    const int dayRubies = ItemTable::IsRuby(today->itemIndex) ? today->itemCount : 0;
    const int dayKeys = ItemTable::IsGoldKey(today->itemIndex) ? today->itemCount : 0;
    {
        Popup_UGUI_Attendance popup;
        popup.Init(1, 80);
    }
    EXPECT_EQ(MyAccount::Ruby(), dayRubies + 5 + 10);
    EXPECT_EQ(MyAccount::GoldKey(), dayKeys + 30 + 60);
}

TEST_F(Loyalty, AChestOpenedAgainOnOneItemLeavesNoneOfTheItemsItHeldBefore) {
    Popup_UGUI_TreasureChest chest;
    const int ruby = ItemTable::GetRubyItemIndex();
    chest.Init(
        QList<Popup_UGUI_TreasureChest::TreasureInfo>{{.index = ruby, .amount = 5}, {.index = ruby, .amount = 7}});
    chest.Init(MailItemType::Item, ruby, 3, 0, {});
    EXPECT_EQ(chest.remaining(), 1) << "the last OK closes the chest";
    EXPECT_EQ(chest.property("amount").toString(), "<size=50%>X<size=100%>3");
}

} // namespace
