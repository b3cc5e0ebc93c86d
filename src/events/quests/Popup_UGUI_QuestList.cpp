#include "events/quests/Popup_UGUI_QuestList.h"

#include "events/quests/QuestManager.h"

namespace {

constexpr std::array TabTypes{QuestType::Daily, QuestType::Guide, QuestType::Achievement};

} // namespace

Popup_UGUI_QuestList::Popup_UGUI_QuestList() {
    // Filled as it is made, so that a spare made ahead has its rows too; opened, it fills them again.
    if (QuestManager::Exists() && QuestManager::Instance().IsCompleteInit())
        LoadData();
}

void Popup_UGUI_QuestList::Init(int index) {
    OnClickTab(index);
    connect(&QuestManager::Instance(), &QuestManager::questChanged, this, &Popup_UGUI_QuestList::RefreshInfo);
    // Rows filled ahead are brought up to date before they show.
    if (m_isLoaded) {
        LoadData();
        SetBadges();
    }
    m_loading = load();
}

Routine Popup_UGUI_QuestList::load() {
    co_await until([] { return QuestManager::Instance().IsCompleteInit(); });
    QuestManager::Instance().ChangedInfoReq();
    co_await nextFrame();
    LoadData();
    SetBadges();
}

void Popup_UGUI_QuestList::LoadData() {
    for (int tab = 0; tab < TabCount; ++tab)
        list(tab).fill(QuestManager::Instance().GetQuests(TabTypes.at(size_t(tab))));
    m_isLoaded = true;
    m_isLoading = false;
    emit changed();
}

int Popup_UGUI_QuestList::badgeOf(int tab) const {
    const QuestManager& quests = QuestManager::Instance();
    switch (tab) {
    case Daily: return quests.DailyRewardCount();
    case Main: return quests.GuideRewardCount();
    default: return quests.AchievementRewardCount();
    }
}

void Popup_UGUI_QuestList::SetBadges() {
    for (int tab = 0; tab < TabCount; ++tab)
        m_badges[tab] = badgeOf(tab);
    emit changed();
}

void Popup_UGUI_QuestList::OnClickTab(int index) {
    if (index < 0 || index >= TabCount || index == m_CurrentIndex)
        return;
    m_CurrentIndex = index;
    emit changed();
}

/// A claim can bring other quests to their reward, on any tab, so every badge is counted again.
void Popup_UGUI_QuestList::RefreshInfo(int questIndex) {
    if (!m_isLoaded)
        return;
    SetBadges();
    for (int tab = 0; tab < TabCount; ++tab) {
        if (QuestItem* row = list(tab).find(questIndex)) {
            if (!row->isPlaying())
                row->RefreshCellView();
            return;
        }
    }
}
