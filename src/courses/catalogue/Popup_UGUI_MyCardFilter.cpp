#include "courses/catalogue/Popup_UGUI_MyCardFilter.h"

#include "courses/catalogue/FilteringControl.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/popup/PopupCreator.h"

void Popup_UGUI_MyCardFilter::Create(FilteringControl& filter) {
    auto* popup = PopupCreator::CreatePopup<Popup_UGUI_MyCardFilter>();
    popup->m_filter = &filter;
    popup->OnDestroyCallback = {&filter, &FilteringControl::Save};
    popup->m_names = filter.difficultyNames();
    popup->showTicks();
    emit popup->opened();
    AnalyticsManager::Instance().LogEvent("Click_ContentsFilter", true);
}

void Popup_UGUI_MyCardFilter::InitInstance() {
    top()->Init(true, false, true);
}

void Popup_UGUI_MyCardFilter::OnChangeAll(bool value) {
    if (!m_filter)
        return;
    m_filter->ChangeDifficultyFilterAll(value);
    showTicks();
}

void Popup_UGUI_MyCardFilter::OnChangeItem(int index, bool value) {
    if (!m_filter)
        return;
    m_filter->ChangeDifficultyFilter(index, value);
    showTicks();
}

void Popup_UGUI_MyCardFilter::showTicks() {
    m_ticks.clear();
    for (const QString& key : m_filter->difficultyKeys())
        m_ticks.append(m_filter->DifficultyFilter.value(key, true));
    emit changed();
}
