#pragma once

#include "protocol/Battle.h"
#include "tables/battle/BattleItemTable.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <functional>

class BattleUIHUD;

/// What the items of a battle do to the learner's question and game.
class BattleItemHost {
public:
    virtual void SetBlur(bool on) = 0;
    virtual void ScreenShake(double delay) = 0;
    virtual void Hint() = 0;
    virtual void NextAnswer() = 0;

protected:
    ~BattleItemHost() = default;
};

/// The first row of the battle item table that is this item, or null.
std::shared_ptr<const BattleItemTable::Item> battleRowOf(int itemIndex);
/// The item table's icon name of an item, or empty.
QString itemIconOf(int itemIndex);

/// One icon of a buff row, shown for its buff's time and at least for its last 3 s.
struct BattleUIBuffInfo {
    static constexpr double EffectDurationTime = 3;

    int itemIndex = -1;
    QString icon;
    double durationTime = 0;
    double effectElapsedTime = 0;
    bool running = false;
    bool shown = false;
    /// The times that it has appeared, so that the view plays its appearance again.
    int appearances = 0;
    std::function<void(int)> onFinished;

    void Init(int index, std::function<void(int)> finished);
    void Reset();
    void Stop();
    void ImmediateComplete();
    /// Counts the frame's time; false while it runs on.
    void Step(double frameTime);
};

/// The running buffs and debuffs of one side, as a row of icons.
class BattleUIBuffInfoControl : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// Each cell: icon, shown, appearances.
    Q_PROPERTY(QVariantList cells READ cells NOTIFY changed)
public:
    static constexpr int CellCount = 5;

    BattleUIBuffInfoControl(BattleUIHUD& hud, bool isMe);

    void setHost(BattleItemHost* host) { m_host = host; }

    void AttachBuff(int itemIndex);
    bool IsExistBuff(BattleItemTable::Kind kind) const;
    void StopBuff(int itemIndex);
    void Clear();
    void RemoveDebuff();
    void RemoveBlindDebuff();
    void Step(double frameTime);
    /// Whether a buff's time runs, which Step() counts.
    bool isRunning() const;
    /// The item indexes shown, -1 for a free cell.
    QList<int> shownItems() const;

signals:
    void changed();

private:
    void ExpireItem(int itemIndex);
    void ApplyItem(int itemIndex);
    QVariantList cells() const;

    BattleUIHUD& m_hud;
    const bool m_isMe;
    BattleItemHost* m_host = nullptr;
    std::array<BattleUIBuffInfo, CellCount> m_cells;
};

/// Three slots of items, by item index; an empty slot is -1.
struct BattleItemSlots {
    static constexpr int Count = 3;

    std::array<int, Count> indexes{-1, -1, -1};
    std::array<QString, Count> icons;

    /// Fills them from the account's equipped list.
    void fillEquipped();
    /// An index that the item table does not know empties the slot. False for no such slot.
    bool set(int slot, int itemIndex);
    bool reset(int slot);
    int firstEmpty() const;
    /// The slot that holds the item, or -1.
    int find(int itemIndex) const;
};

/// The three slots of the items that the learner carries into a battle.
class BattleUIGameItemSlotControl : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    /// Each slot: icon, usable, empty.
    Q_PROPERTY(QVariantList itemSlots READ slotList NOTIFY changed)
public:
    static constexpr int SlotCount = BattleItemSlots::Count;
    /// Seconds that a used item takes to leave its slot.
    static constexpr double UseTime = 1.5;

    explicit BattleUIGameItemSlotControl(QObject* parent = nullptr) : QObject(parent) {}

    /// What a slot's use does once the server has answered.
    std::function<void(int itemIndex, const ThPacket::Battle::BattleItemUseAck& answer)> onUsed;

    void Init();
    /// A dropped item, by its battle table row or its item index.
    void InsertItem(int number);
    void SetItem(int slot, int itemIndex);
    int GetEmptySlotIndex() const;
    void Reset(int slot);
    void ResetByItemIndex(int itemIndex);
    Q_INVOKABLE void OnClickItem(int slot);

    int itemAt(int slot) const { return m_slots.indexes.at(slot); }

signals:
    void changed();
    void filled(int slot);
    void used(int slot);

private:
    void giveBack(int slot, int itemIndex);
    QVariantList slotList() const;

    BattleItemSlots m_slots;
};

/// The lobby's three slots of the items that go into the next battle.
class BattleUIItemSlotControl : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("")
    Q_PROPERTY(QStringList icons READ icons NOTIFY changed)
public:
    explicit BattleUIItemSlotControl(QObject* parent = nullptr) : QObject(parent) {}

    void Init();
    void SetItem(int slot, int itemIndex);
    void Reset(int slot);
    bool ResetByItemIndex(int itemIndex);
    int GetEmptySlotIndex() const;
    int itemAt(int slot) const { return m_slots.indexes.at(slot); }

signals:
    void changed();

private:
    QStringList icons() const { return {m_slots.icons.begin(), m_slots.icons.end()}; }

    BattleItemSlots m_slots;
};
