#pragma once

#include "protocol/Common.h"

namespace MyAccount {

/// How many of the item the purse holds: the balance of rubies or gold keys, or the stack of anything else.
int Held(int itemIndex);
/// Takes an item that the server names at its new total: rubies and gold keys as the balances, anything else as the
/// stack it now holds. Gives what it grew by.
int TakeNewTotal(const UserItemInfo& item);
/// Takes each of the items at its new total.
void TakeNewTotals(const QList<UserItemInfoPtr>& items);

/// Adds an item that the server has paid without naming the balance it came to.
void AddPaid(const UserItemInfo& item);
/// Adds what the server pays a learner whose friend's invite code it has just accepted, an answer that names none.
void AddInviteRewards();

} // namespace MyAccount
