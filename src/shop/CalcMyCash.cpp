/*
 * Adjusts the ruby and gold key balances kept in MyAccount. A subtraction is an addition of the
 * negated amount, so the changes all end in AddMyCoin() or AddMyGoldKey(), which hold the lower
 * limit.
 */
#include "shop/CalcMyCash.h"

#include "core/Rounding.h"
#include "core/UtilApp.h"
#include "model/MyAccount.h"
#include "protocol/Login.h"
#include "tables/ItemTable.h"
#include "tables/progress/AttendanceTable.h"

namespace CalcMyCash {

void AddMyMoney(int itemIndex, int itemCount) {
    if (ItemTable::IsRuby(itemIndex))
        AddMyCoin(itemCount);
    else if (ItemTable::IsGoldKey(itemIndex))
        AddMyGoldKey(itemCount);
}

void SubMyMoney(int itemIndex, int itemCount) {
    AddMyMoney(itemIndex, -itemCount);
}

void AddMyCoin(int value) {
    // With 30 rubies, a value of -50 gives -20, which is stored as 0.
    MyAccount::SetRuby(std::max(0, cappedSum(MyAccount::Ruby(), value)));
}

void AddMyGoldKey(int value) {
    MyAccount::SetGoldKey(std::max(0, cappedSum(MyAccount::GoldKey(), value)));
}

void SubMyCoin(int value) {
    AddMyCoin(-value);
}

void SubMyGoldKey(int value) {
    AddMyGoldKey(-value);
}

void CalcPrevMoneyInAttendanceBonus(qint32 flag) {
    const auto info = MyAccount::ContentsInfo();
    // The account's content info is needed for the attendance count, which selects the reward to
    // take out.
    if (!info || !UtilApp::GetBitArray(flag, int(ContentsNoticeFlag::AttendanceBonus)))
        return;
    if (const auto reward = AttendanceTable::GetAttendanceRewardItem(info->attendanceCount))
        SubMyMoney(reward->itemIndex, reward->itemCount);
}

} // namespace CalcMyCash
