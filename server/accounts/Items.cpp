#include "server/accounts/Items.h"

#include "core/Rounding.h"
#include "tables/ItemTable.h"

#include <algorithm>
#include <limits>

namespace Server {

namespace {

/// Hair was once dyed without the avatar wearing the dye, so the hair showed its own colour everywhere but the shop.
/// The dye worn is now worked out from the hair worn and these marks are read no more; the step stays so that a file
/// of any age comes to the same version.
void wearTheDyesOfWornHair(Database& db) {
    for (const auto& [learner, dye] : db.rows<LearnerId, int>(
             "SELECT hair.learner_id, dye.item_index FROM items AS hair "
             "JOIN items AS dye ON dye.learner_id = hair.learner_id "
             "AND dye.item_index = hair.attached_index "
             "WHERE hair.is_equipped AND hair.count > 0 AND dye.count > 0 AND NOT dye.is_equipped")) {
        if (Items::isDye(dye))
            Items::putOn(db, learner, *ItemTable::GetItem(dye));
    }
}

} // namespace

void Items::createTables(Database& db) {
    db.migrate("Items", {R"(
        CREATE TABLE items (
            learner_id INTEGER NOT NULL REFERENCES learners ON DELETE CASCADE,
            item_index INTEGER NOT NULL,
            count INTEGER NOT NULL CHECK (count >= 0),
            attached_index INTEGER,
            is_equipped INTEGER NOT NULL DEFAULT 0,
            PRIMARY KEY (learner_id, item_index)
        ))",
                         // An item that lasts some days is owned until the start of this day of the service's calendar.
                         "ALTER TABLE items ADD COLUMN expires_day INTEGER", wearTheDyesOfWornHair});
}

namespace {

qint64 today() {
    return Learner::rewardDay().toJulianDay();
}

} // namespace

UserItemInfoPtr Items::holding(Database& db, const Learner& learner, int itemIndex) {
    if (ItemTable::IsRuby(itemIndex) || ItemTable::IsGoldKey(itemIndex)) {
        const int total = ItemTable::IsRuby(itemIndex) ? learner.rubies : learner.goldKeys;
        return std::make_shared<UserItemInfo>(UserItemInfo{.itemIndex = itemIndex, .itemCount = total});
    }
    return stack(db, learner.id, itemIndex);
}

QList<UserItemInfoPtr> Items::balances(Database& db, const Learner& learner) {
    return {holding(db, learner, ItemTable::GetRubyItemIndex()),
            holding(db, learner, ItemTable::GetGoldKeyItemIndex())};
}

UserItemInfoPtr Items::stack(Database& db, LearnerId learner, int itemIndex) {
    const auto row = db.row<int, std::optional<int>, std::optional<qint64>>(
        "SELECT count, attached_index, expires_day FROM items WHERE learner_id = ? AND item_index = ?", learner,
        itemIndex);
    auto [count, attached, expires] = row.value_or(std::tuple(0, std::nullopt, std::nullopt));
    auto item = std::make_shared<UserItemInfo>(UserItemInfo{
        .itemIndex = itemIndex, .itemCount = count, .attachItems = attached ? QList<int>{*attached} : QList<int>{}});
    if (expires) {
        const qint64 days = *expires - today();
        item->itemCount = days > 0 ? count : 0;
        item->remainDays = qint16(std::clamp<qint64>(days, 0, std::numeric_limits<qint16>::max()));
    }
    return item;
}

QList<UserItemInfoPtr> Items::all(Database& db, LearnerId learner) {
    QList<UserItemInfoPtr> stacks;
    for (const int index : db.column<int>("SELECT item_index FROM items WHERE learner_id = ? AND count > 0 "
                                          "AND (expires_day IS NULL OR expires_day > ?)",
                                          learner, today()))
        stacks.append(stack(db, learner, index));
    return stacks;
}

UserItemInfoPtr Items::extend(Database& db, LearnerId learner, int itemIndex, int days) {
    db.run("INSERT INTO items (learner_id, item_index, count, expires_day) VALUES (?1, ?2, 1, ?3 + ?4) "
           "ON CONFLICT DO UPDATE SET count = 1, expires_day = max(coalesce(expires_day, 0), ?3) + ?4",
           learner, itemIndex, today(), days);
    return stack(db, learner, itemIndex);
}

UserItemInfoPtr Items::add(Database& db, LearnerId learner, int itemIndex, int count) {
    db.run("INSERT INTO items (learner_id, item_index, count) VALUES (?, ?, ?) "
           "ON CONFLICT DO UPDATE SET count = count + excluded.count",
           learner, itemIndex, count);
    return stack(db, learner, itemIndex);
}

void Items::giveRubies(Learner& learner, int count) {
    learner.rubies = cappedSum(learner.rubies, count);
}

void Items::giveGoldKeys(Learner& learner, int count) {
    learner.goldKeys = cappedSum(learner.goldKeys, count);
}

void Items::give(Database& db, Learner& learner, int itemIndex, int count) {
    if (ItemTable::IsGoldKey(itemIndex))
        giveGoldKeys(learner, count);
    else if (ItemTable::IsRuby(itemIndex))
        giveRubies(learner, count);
    else
        add(db, learner.id, itemIndex, count);
}

bool Items::spend(Database& db, LearnerId learner, int itemIndex, int count) {
    return db.run("UPDATE items SET count = count - ?1 "
                  "WHERE learner_id = ?2 AND item_index = ?3 AND ?1 BETWEEN 0 AND count",
                  count, learner, itemIndex) > 0;
}

void Items::attach(Database& db, LearnerId learner, int itemIndex, std::optional<int> attachedIndex) {
    db.run("UPDATE items SET attached_index = ? WHERE learner_id = ? AND item_index = ?", attachedIndex, learner,
           itemIndex);
}

bool Items::isDye(int itemIndex) {
    const ItemInfoPtr item = ItemTable::GetItem(itemIndex);
    return item && item->ItemKind() == ItemKind::Dye;
}

QList<int> Items::equipped(Database& db, LearnerId learner) {
    // What was put on, each with the item attached to it if the learner still owns that: for hair, the first item
    // attached is the dye that was used on it.
    const auto rows = db.rows<int, std::optional<int>>(
        "SELECT worn.item_index, attached.item_index FROM items AS worn "
        "LEFT JOIN items AS attached ON attached.learner_id = worn.learner_id "
        "AND attached.item_index = worn.attached_index AND attached.count > 0 "
        "AND (attached.expires_day IS NULL OR attached.expires_day > ?2) "
        "WHERE worn.learner_id = ?1 AND worn.is_equipped AND worn.count > 0 "
        "AND (worn.expires_day IS NULL OR worn.expires_day > ?2) ORDER BY worn.item_index",
        learner, today());
    QList<int> worn;
    QList<int> dyes;
    for (const auto& [index, attached] : rows) {
        // A dye is not put on by itself: it is worn with the hair that it colours.
        if (isDye(index))
            continue;
        worn.append(index);
        const ItemInfoPtr item = ItemTable::GetItem(index);
        if (item && item->ItemKind() == ItemKind::Hair && attached && isDye(*attached))
            dyes.append(*attached);
    }
    return worn + dyes;
}

void Items::setEquipped(Database& db, LearnerId learner, int itemIndex, bool isEquipped) {
    db.run("UPDATE items SET is_equipped = ? WHERE learner_id = ? AND item_index = ?", isEquipped, learner, itemIndex);
}

void Items::takeOff(Database& db, LearnerId learner, ItemKind kind) {
    // Whatever is marked as worn, also what has run out: bought again, it would be worn beside its successor.
    for (const int index :
         db.column<int>("SELECT item_index FROM items WHERE learner_id = ? AND is_equipped", learner)) {
        if (const ItemInfoPtr worn = ItemTable::GetItem(index); worn && worn->ItemKind() == kind)
            setEquipped(db, learner, index, false);
    }
}

void Items::putOn(Database& db, LearnerId learner, const ItemInfo& item) {
    takeOff(db, learner, item.ItemKind());
    setEquipped(db, learner, item.Index, true);
}

} // namespace Server
