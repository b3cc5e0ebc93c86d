/*
 * Turns the learner's points into a loyalty level, a gauge and pages of rewards, for a button, the
 * popup of levels and the popup that celebrates a new one. Popup_VIP::points() is the total they
 * share, and VIPLevelTable maps it to a level. The levels popup takes its bar from GaugeOf and its
 * cells from itemCells, which the celebration uses too. Each view reads the points once as it is
 * set up and does not follow later changes.
 */
#include "events/attendance/Popup_VIP.h"

#include "core/AppConfig.h"
#include "core/Format.h"
#include "model/HomeState.h"
#include "model/MyAccount.h"
#include "model/TutorialController.h"
#include "protocol/Login.h"
#include "tables/ItemTable.h"
#include "tables/StringTable.h"
#include "tables/progress/VIPLevelTable.h"
#include "ui/popup/PopupCreator.h"
#include "ui/sound/SoundManager.h"

int Popup_VIP::points() {
    const auto account = MyAccount::AccountData();
    const auto contents = MyAccount::ContentsInfo();
    // The account's points leave out today's attendance until its popup has added them.
    const bool isAttendanceWaiting =
        MyAccount::HasFlag(ContentsNoticeFlag::AttendanceBonus) || PendingAttendance::Instance().s_EnableAttendance;
    // Account or contents data that is not there counts as 0. With 120 points and 10 waiting the
    // total is 130; once the wait is over the 10 are no longer added here, or they would count
    // twice.
    return (account ? *account->VIPPoint : 0) +
           (contents && isAttendanceWaiting ? *contents->attendanceGainVIPPoint : 0);
}

RewardItems Popup_VIP::RewardsCrossed(int before, int after) {
    const int from = VIPLevelTable::GetLevel(before);
    const int to = VIPLevelTable::GetLevel(after);
    RewardItems rewards;
    for (const auto& row : VIPLevelTable::LevelList()) {
        // The level left behind is excluded and the one reached included: a rise from level 2 to 4
        // gives the rewards of 3 and 4. No rise gives an empty list.
        if (row->level > from && row->level <= to)
            rewards += row->rewardItemList;
    }
    return rewards;
}

bool Popup_VIP::IsShown() {
    return AppConfig::learnsEnglishIn(CountryType::Korea);
}

void VipButtonController::Init() {
    m_shown = Popup_VIP::IsShown();
    m_level = VIPLevelTable::GetLevel(Popup_VIP::points());
    emit changed();
}

void VipButtonController::OnClickVip() {
    Popup_VIP::Create();
}

QVariantList Popup_VIP::itemCells(const RewardItems& items, QObject* owner) {
    QVariantList cells;
    for (const UserItemInfo& reward : items) {
        if (!ItemTable::GetItem(reward.itemIndex))
            continue;
        // The owner is the cell's parent and deletes it, so the cells last as long as the popup
        // that shows them.
        auto* cell = new ItemControl(owner);
        cell->Init(reward);
        cells.append(QVariant::fromValue(cell));
    }
    return cells;
}

Popup_VIP* Popup_VIP::Create() {
    return PopupCreator::CreatePopup<Popup_VIP>();
}

std::optional<Popup_VIP::Gauge> Popup_VIP::GaugeOf(int points) {
    const auto row = VIPLevelTable::GetLevelInfo(points);
    const auto last = VIPLevelTable::GetLastLevelInfo();
    if (!row || !last)
        return std::nullopt;
    const bool isLast = row->level >= last->level;
    // The bar always shows a little of the level, even at its first point.
    const qreal shown = std::max<qreal>(points, row->startRange + 0.1 * row->needPoint);
    // endRange is the level's last point, hence the + 1. For a level from 100 to 199 the span is
    // 100, and 150 points fill half and read "150/200". The lower bound of 1 keeps the division
    // below from a zero span.
    const int span = std::max(1, row->endRange + 1 - row->startRange);
    return Gauge{.level = row->level,
                 .lastLevel = last->level,
                 .fraction = std::clamp((shown - row->startRange) / span, 0.0, 1.0),
                 .points = isLast ? format("{0}/-", points) : format("{0}/{1}", points, row->endRange + 1),
                 .currentLevel = QString::number(row->level),
                 .nextLevel = isLast ? QString("-") : QString::number(row->level + 1)};
}

void Popup_VIP::InitInstance() {
    top()->Init(true, false, true);
    const auto gauge = GaugeOf(points());
    // Without a gauge the popup keeps its empty defaults and has no pages.
    if (!gauge)
        return;
    m_fraction = gauge->fraction;
    m_points = gauge->points;
    m_currentLevel = gauge->currentLevel;
    m_nextLevel = gauge->nextLevel;

    // Page p shows level p + 1; the learner starts on the next level's, or on the last.
    const auto& levels = VIPLevelTable::LevelList();
    // Starts at 1 to pass over the table's first row. The second bound keeps the index inside the
    // list if it has fewer rows than the last level's number.
    for (int k = 1; k <= gauge->lastLevel && k < levels.size(); ++k) {
        m_pages.append(QVariantMap{
            {"level", levels[k]->level},
            {"title", format(StringTable::GetString("ui_text_vip_reward_info"), levels[k]->level)},
            {"items", itemCells(levels[k]->rewardItemList, this)},
        });
    }
    // With 10 levels, level 3 starts on page 3, which shows level 4; level 10 is held to page 9,
    // which shows level 10.
    m_startPage = std::max(0, std::min(gauge->level, gauge->lastLevel - 1));
    emit changed();
}

void Popup_VIPLevelUp::Create(const RewardItems& rewardItems) {
    // Init does not run then, so the VIPLevelUp notice flag that it clears stays as it was.
    if (TutorialController::Instance().playTutorial)
        return;
    PopupCreator::CreatePopup<Popup_VIPLevelUp>()->Init(rewardItems);
}

void Popup_VIPLevelUp::Init(const RewardItems& rewardItems) {
    m_items = Popup_VIP::itemCells(rewardItems, this);
    MyAccount::SetContentsNoticeFlag(ContentsNoticeFlag::VIPLevelUp, false);
    emit changed();
}

void Popup_VIPLevelUp::InitInstance() {
    top()->Init(false, false, true);
    m_level = VIPLevelTable::GetLevel(Popup_VIP::points());
    m_nickname = MyAccount::NickName();
    m_portrait.SetUserPortrait(MyAccount::Member());
    SoundManager::Instance().PlaySFX("SE_5_ Celebreate");
    emit changed();
}
