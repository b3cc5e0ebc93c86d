#pragma once

#include "protocol/Common.h"
#include "server/accounts/Learner.h"

struct ItemInfo;

/// What learners own, by index of the item table.
namespace Server::Items {

void createTables(Database& db);

/// The stack as answers report it; its count is 0 when the learner has none.
UserItemInfoPtr stack(Database& db, LearnerId learner, int itemIndex);
QList<UserItemInfoPtr> all(Database& db, LearnerId learner);
/// What the learner holds of an item now, as answers report it: the balance for rubies and gold keys, otherwise the
/// stack.
UserItemInfoPtr holding(Database& db, const Learner& learner, int itemIndex);
/// The learner's rubies and gold keys, as an answer that paid them reports the new balances.
QList<UserItemInfoPtr> balances(Database& db, const Learner& learner);

/// Gives the stack as it is afterwards.
UserItemInfoPtr add(Database& db, LearnerId learner, int itemIndex, int count = 1);
/// Makes an item that lasts some days last that many more from today, or from its end if it has not ended yet.
UserItemInfoPtr extend(Database& db, LearnerId learner, int itemIndex, int days);
/// Pays a reward, which may be gold keys or rubies too.
void give(Database& db, Learner& learner, int itemIndex, int count);
/// Adds to a balance, which stops at the most that it can hold.
void giveRubies(Learner& learner, int count);
void giveGoldKeys(Learner& learner, int count);
/// Takes that many away, or gives false and takes nothing.
[[nodiscard]] bool spend(Database& db, LearnerId learner, int itemIndex, int count = 1);

/// Attaches one item to another, as a dye to hair; nothing takes it off.
void attach(Database& db, LearnerId learner, int itemIndex, std::optional<int> attachedIndex);

/// A dye, which colours hair; false for an unknown index.
bool isDye(int itemIndex);
/// What the avatar has on: what was put on, and the dye used on the hair that it wears.
QList<int> equipped(Database& db, LearnerId learner);
void setEquipped(Database& db, LearnerId learner, int itemIndex, bool isEquipped);
/// Takes off whatever of the kind the avatar has on.
void takeOff(Database& db, LearnerId learner, ItemKind kind);
/// Puts the item on in place of whatever of its kind the avatar has on: an avatar wears one item of each kind.
void putOn(Database& db, LearnerId learner, const ItemInfo& item);

} // namespace Server::Items
