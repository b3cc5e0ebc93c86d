/*
 * Runs the item side of a battle: each side's row of timed buff icons, and the three-slot holders
 * used in the battle and in the lobby. Attaching an item claims a free cell and then applies its
 * effect, through the host for the learner's question or through the HUD for the rage gauge.
 * Step() must be fed frame time, and a cell whose time ends calls back into its row, which lifts
 * the blur. Using a slot asks the server first and empties the slot without waiting, so a refusal
 * for cool time has to put the item back. Views read lists built on demand and refresh on the
 * change signals.
 */
#include "battle/BattleItems.h"

#include "battle/BattleUIHUD.h"
#include "engine/Routine.h"
#include "model/ItemUtil.h"
#include "operations/Battle.h"
#include "tables/ItemTable.h"

namespace {

using Kind = BattleItemTable::Kind;

/// Numbers up to this are rows of the battle item table; higher ones are item indexes.
constexpr int LastBattleRow = 9999;

bool isBlind(Kind kind) {
    return kind == Kind::Blind_1 || kind == Kind::Blind_2;
}

} // namespace

std::shared_ptr<const BattleItemTable::Item> battleRowOf(int itemIndex) {
    return firstRow(BattleItemTable::GetItemList(), &BattleItemTable::Item::itemIndex, itemIndex);
}

QString itemIconOf(int itemIndex) {
    const auto item = ItemTable::GetItem(itemIndex);
    return item ? item->Icon : QString();
}

// A cell.

void BattleUIBuffInfo::Init(int index, std::function<void(int)> finished) {
    onFinished = std::move(finished);
    if (!ItemTable::GetItem(index))
        return;
    itemIndex = index;
    icon = itemIconOf(index);
    shown = true;
    Reset();
}

void BattleUIBuffInfo::Reset() {
    // An item without a battle row gets a duration of 0, which still shows for the closing
    // EffectDurationTime. The time starts afresh and does not add up: a 10 s buff attached again
    // with 4 s left has 10 s, not 14.
    const auto row = battleRowOf(itemIndex);
    durationTime = row ? row->durationTime : 0;
    effectElapsedTime = 0;
    running = true;
    ++appearances;
}

// Ends the cell without running its callback. An itemIndex of -1 keeps the row's lookups from
// matching a freed cell.
void BattleUIBuffInfo::Stop() {
    effectElapsedTime = 0;
    itemIndex = -1;
    running = false;
    shown = false;
}

void BattleUIBuffInfo::ImmediateComplete() {
    // The callback is taken out before it is called, so one attachment ends at most once. It runs
    // before Stop() because Stop() wipes the itemIndex that it is given.
    if (auto finished = std::exchange(onFinished, nullptr))
        finished(itemIndex);
    Stop();
}

void BattleUIBuffInfo::Step(double frameTime) {
    if (!running)
        return;
    // Two clocks run one after the other. A 10 s buff counts down here to 3, then
    // effectElapsedTime climbs from 0 past 3, about 10 s in all. A buff of 3 s or less skips this
    // branch and lasts about 3 s.
    if (durationTime > EffectDurationTime) {
        durationTime -= frameTime;
        return;
    }
    effectElapsedTime += frameTime;
    if (effectElapsedTime <= EffectDurationTime)
        return;
    // Copied first, so that the row lookup after the callback does not depend on what the callback
    // does to the cell.
    const int index = itemIndex;
    if (auto finished = std::exchange(onFinished, nullptr))
        finished(index);
    running = false;
    // A full hint lasts its question, which takes it off itself.
    const auto row = battleRowOf(index);
    if (!row || row->kind != Kind::HintAll)
        Stop();
}

// A row.

BattleUIBuffInfoControl::BattleUIBuffInfoControl(BattleUIHUD& hud, bool isMe)
    : QObject(&hud), m_hud(hud), m_isMe(isMe) {
    Clear();
}

// An item already shown only has its time restarted; its effect is not applied again. With all
// five cells taken by other items, the new one is dropped without effect.
void BattleUIBuffInfoControl::AttachBuff(int itemIndex) {
    const auto expire = [this](int index) { ExpireItem(index); };
    for (BattleUIBuffInfo& cell : m_cells) {
        if (cell.shown && cell.itemIndex == itemIndex) {
            // A full hint outlives its time with its end already run; its new time ends once more.
            cell.onFinished = expire;
            cell.Reset();
            emit changed();
            return;
        }
    }
    const auto free = std::ranges::find_if(m_cells, [](const BattleUIBuffInfo& cell) { return !cell.shown; });
    if (free == m_cells.end())
        return;
    // The cell is filled before the effect is applied, because instant items such as a hint or a
    // pass card free it again through StopBuff(), which finds shown cells only.
    free->Init(itemIndex, expire);
    emit changed();
    ApplyItem(itemIndex);
}

// Blur, shake, hints and passing act on the learner's question, so they need the learner's own row
// and a host. On the other side's row these items have no effect beyond their icon. The rage and
// purification kinds act for whichever side owns the row.
void BattleUIBuffInfoControl::ApplyItem(int itemIndex) {
    const auto row = battleRowOf(itemIndex);
    if (!row)
        return;
    switch (row->kind) {
    case Kind::Blind_1:
    case Kind::Blind_2:
        if (m_isMe && m_host)
            m_host->SetBlur(true);
        break;
    case Kind::ScreenShake:
        if (m_isMe && m_host)
            m_host->ScreenShake(0.8);
        break;
    case Kind::Hint:
        if (m_isMe && m_host)
            m_host->Hint();
        StopBuff(itemIndex);
        break;
    // The learner's full hint keeps its cell, while on the other side the icon goes at once.
    case Kind::HintAll:
        if (m_isMe && m_host)
            m_host->Hint();
        else
            StopBuff(itemIndex);
        break;
    case Kind::PassCard:
        StopBuff(itemIndex);
        if (m_isMe && m_host)
            m_host->NextAnswer();
        break;
    case Kind::FastRage: m_hud.IncreaseAngryGage(); break;
    case Kind::BurstRage: m_hud.StartAngryGage(); break;
    case Kind::Purification: RemoveBlindDebuff(); break;
    case Kind::RunningOfRage:
    case Kind::None: break;
    }
}

// Goes by the item a cell holds, not by its clock, so a full hint whose time has run out still
// counts until it is taken off.
bool BattleUIBuffInfoControl::IsExistBuff(Kind kind) const {
    return std::ranges::any_of(m_cells, [kind](const BattleUIBuffInfo& cell) {
        const auto row = cell.itemIndex >= 0 ? battleRowOf(cell.itemIndex) : nullptr;
        return row && row->kind == kind;
    });
}

void BattleUIBuffInfoControl::StopBuff(int itemIndex) {
    for (BattleUIBuffInfo& cell : m_cells) {
        if (cell.shown && cell.itemIndex == itemIndex) {
            cell.Stop();
            emit changed();
            return;
        }
    }
}

// Drops the callbacks without running them, so clearing a row does not lift a blur that is on.
void BattleUIBuffInfoControl::Clear() {
    for (BattleUIBuffInfo& cell : m_cells) {
        cell.Stop();
        cell.onFinished = nullptr;
    }
    emit changed();
}

// Ends the cells through their callbacks, so that the blur goes too. With both blind kinds
// running, the first to end sees the other still running and leaves the blur; the second finds the
// first stopped and lifts it.
void BattleUIBuffInfoControl::RemoveBlindDebuff() {
    for (BattleUIBuffInfo& cell : m_cells) {
        const auto row = cell.shown ? battleRowOf(cell.itemIndex) : nullptr;
        if (row && isBlind(row->kind))
            cell.ImmediateComplete();
    }
    emit changed();
}

void BattleUIBuffInfoControl::RemoveDebuff() {
    for (BattleUIBuffInfo& cell : m_cells) {
        const auto row = cell.shown ? battleRowOf(cell.itemIndex) : nullptr;
        if (row && row->type == BattleItemTable::Type::Debuff)
            cell.ImmediateComplete();
    }
    emit changed();
}

// Only the blind kinds have something to undo at their end. They share one blur, so it stays while
// the other kind is still running.
void BattleUIBuffInfoControl::ExpireItem(int itemIndex) {
    const auto row = battleRowOf(itemIndex);
    if (!row || !isBlind(row->kind) || !m_isMe || !m_host)
        return;
    const Kind other = row->kind == Kind::Blind_1 ? Kind::Blind_2 : Kind::Blind_1;
    const bool otherRuns = std::ranges::any_of(m_cells, [other](const BattleUIBuffInfo& cell) {
        const auto shown = cell.running ? battleRowOf(cell.itemIndex) : nullptr;
        return shown && shown->kind == other;
    });
    if (!otherRuns)
        m_host->SetBlur(false);
}

void BattleUIBuffInfoControl::Step(double frameTime) {
    bool wasShown = false;
    for (BattleUIBuffInfo& cell : m_cells) {
        const bool before = cell.shown;
        cell.Step(frameTime);
        // Notes a change of visibility, not visibility itself, so the view is not told to rebuild
        // its cells on each frame.
        wasShown = wasShown || before != cell.shown;
    }
    if (wasShown)
        emit changed();
}

// False for a row that shows only a full hint past its time, since that cell has no clock left to
// count.
bool BattleUIBuffInfoControl::isRunning() const {
    return std::ranges::any_of(m_cells, &BattleUIBuffInfo::running);
}

QList<int> BattleUIBuffInfoControl::shownItems() const {
    QList<int> items;
    for (const BattleUIBuffInfo& cell : m_cells)
        items.append(cell.shown ? cell.itemIndex : -1);
    return items;
}

QVariantList BattleUIBuffInfoControl::cells() const {
    QVariantList cells;
    for (const BattleUIBuffInfo& cell : m_cells)
        cells.append(QVariantMap{{"icon", cell.icon}, {"shown", cell.shown}, {"appearances", cell.appearances}});
    return cells;
}

// Slots.

void BattleItemSlots::fillEquipped() {
    const QList<int> equipped = MyAccount::ItemUtil::GetEquipBattleItemIndexList();
    for (int slot = 0; slot < Count; ++slot)
        set(slot, slot < equipped.size() ? equipped.at(slot) : -1);
}

bool BattleItemSlots::set(int slot, int itemIndex) {
    if (slot < 0 || slot >= Count)
        return false;
    if (itemIndex < 0 || !ItemTable::GetItem(itemIndex))
        return reset(slot);
    indexes.at(slot) = itemIndex;
    icons.at(slot) = itemIconOf(itemIndex);
    return true;
}

bool BattleItemSlots::reset(int slot) {
    if (slot < 0 || slot >= Count)
        return false;
    indexes.at(slot) = -1;
    icons.at(slot).clear();
    return true;
}

// Empty slots hold -1, so looking for -1 gives the first of them, or -1 when all are full.
int BattleItemSlots::firstEmpty() const {
    return find(-1);
}

int BattleItemSlots::find(int itemIndex) const {
    const auto found = std::ranges::find(indexes, itemIndex);
    return found == indexes.end() ? -1 : int(found - indexes.begin());
}

// The slots of a battle.

void BattleUIGameItemSlotControl::Init() {
    m_slots = {};
    m_slots.fillEquipped();
    emit changed();
}

void BattleUIGameItemSlotControl::SetItem(int slot, int itemIndex) {
    if (m_slots.set(slot, itemIndex))
        emit changed();
}

void BattleUIGameItemSlotControl::Reset(int slot) {
    if (m_slots.reset(slot))
        emit changed();
}

int BattleUIGameItemSlotControl::GetEmptySlotIndex() const {
    return m_slots.firstEmpty();
}

void BattleUIGameItemSlotControl::InsertItem(int number) {
    int itemIndex = number;
    // A number of 9999 or less is looked up as a battle row and turned into that row's item index;
    // 10001, say, is taken as the item index itself.
    if (number <= LastBattleRow) {
        const auto row = BattleItemTable::GetItem(number);
        itemIndex = row ? row->itemIndex : -1;
    }
    const int slot = GetEmptySlotIndex();
    if (slot < 0 || itemIndex < 0)
        return;
    SetItem(slot, itemIndex);
    emit filled(slot);
}

void BattleUIGameItemSlotControl::ResetByItemIndex(int itemIndex) {
    // An item that no slot holds gives slot -1, which Reset() ignores without a signal.
    Reset(m_slots.find(itemIndex));
}

void BattleUIGameItemSlotControl::OnClickItem(int slot) {
    if (slot < 0 || slot >= SlotCount || m_slots.indexes.at(slot) < 1)
        return;
    const int itemIndex = m_slots.indexes.at(slot);
    Packet::Battle::BattleItemUseReq(itemIndex, {this, [this, slot, itemIndex](const auto& ack) {
                                                     if (ack->result == ThPacket::PacketResult::BattleItemUse::CoolTime)
                                                         giveBack(slot, itemIndex);
                                                     if (onUsed)
                                                         onUsed(itemIndex, *ack);
                                                 }});
    // Emptied at once, so a second click on the slot sends no second request. The icon stays for
    // the animation, and the slot already counts as free for a drop.
    m_slots.indexes.at(slot) = -1;
    emit used(slot);
    emit changed();
    // The icon grows and fades for a second and a half, and then the slot is empty.
    after(this, UseTime, [this, slot] {
        // A drop or a returned item may have filled the slot meanwhile, and then its icon must
        // stay.
        if (m_slots.indexes.at(slot) < 0) {
            m_slots.icons.at(slot).clear();
            emit changed();
        }
    });
}

// The server spent nothing: the item comes back, to its own slot unless a drop has taken that one meanwhile.
void BattleUIGameItemSlotControl::giveBack(int slot, int itemIndex) {
    const int into = m_slots.indexes.at(slot) < 0 ? slot : m_slots.firstEmpty();
    // With no slot free, the item is not shown again in this battle's slots.
    if (into < 0 || !m_slots.set(into, itemIndex))
        return;
    emit filled(into);
    emit changed();
}

// During the use animation a slot is empty yet still has its icon, because the flags follow the
// index and not the icon.
QVariantList BattleUIGameItemSlotControl::slotList() const {
    QVariantList cells;
    for (int slot = 0; slot < SlotCount; ++slot) {
        cells.append(QVariantMap{{"icon", m_slots.icons.at(slot)},
                                 {"usable", m_slots.indexes.at(slot) > 0},
                                 {"empty", m_slots.indexes.at(slot) < 0}});
    }
    return cells;
}

// The slots of the lobby.

void BattleUIItemSlotControl::Init() {
    m_slots = {};
    m_slots.fillEquipped();
    emit changed();
}

void BattleUIItemSlotControl::SetItem(int slot, int itemIndex) {
    if (m_slots.set(slot, itemIndex))
        emit changed();
}

void BattleUIItemSlotControl::Reset(int slot) {
    if (m_slots.reset(slot))
        emit changed();
}

// The result tells BattleManager::OnClickEquip whether the click took an equipped item off or
// should try to equip it.
bool BattleUIItemSlotControl::ResetByItemIndex(int itemIndex) {
    const int slot = m_slots.find(itemIndex);
    Reset(slot);
    return slot >= 0;
}

int BattleUIItemSlotControl::GetEmptySlotIndex() const {
    return m_slots.firstEmpty();
}
