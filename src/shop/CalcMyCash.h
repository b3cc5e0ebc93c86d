#pragma once

#include <QtGlobal>

/// Changes the two balances on this device only. Neither goes below 0.
namespace CalcMyCash {

/// Any item but the ruby and the gold key changes nothing.
void AddMyMoney(int itemIndex, int itemCount);
void SubMyMoney(int itemIndex, int itemCount);

void AddMyCoin(int value);
void AddMyGoldKey(int value);
void SubMyCoin(int value);
void SubMyGoldKey(int value);

/// Takes today's attendance bonus back out, if the course's notice flags announce one.
void CalcPrevMoneyInAttendanceBonus(qint32 flag);

} // namespace CalcMyCash
