#include "courses/catalogue/Popup_UGUI_MyCardFilter.h"

#include "courses/catalogue/FilteringControl.h"
#include "protocol/Common.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/popup/PopupCreator.h"

void Popup_UGUI_MyCardFilter::Create(FilteringControl& filter, Type type) {
    auto* popup = PopupCreator::CreatePopup<Popup_UGUI_MyCardFilter>();
    popup->m_filter = &filter;
    popup->m_type = type;
    popup->m_CurrentIndex = type == Type::MyCard ? Course : Difficulty;
    popup->OnDestroyCallback = {&filter, &FilteringControl::Save};
    if (type == Type::MyCard)
        popup->m_courseNames = filter.courseNames();
    popup->m_names = filter.difficultyNames();
    popup->showTicks();
    emit popup->opened();
    if (type == Type::Course)
        AnalyticsManager::Instance().LogEvent("Click_ContentsFilter", true);
}

void Popup_UGUI_MyCardFilter::InitInstance() {
    top()->Init(true, false, true);
}

void Popup_UGUI_MyCardFilter::OnClickTab(int index) {
    if (index == m_CurrentIndex || (index == Course && !hasCourseTab()))
        return;
    m_CurrentIndex = index;
    emit changed();
}

/// Unticking every difficulty unticks every course, and ticking every course ticks every difficulty.
void Popup_UGUI_MyCardFilter::OnChangeAll(int type, bool value) {
    if (!m_filter)
        return;
    if (type == Difficulty) {
        m_filter->ChangeDifficultyFilterAll(value);
        if (hasCourseTab() && !value)
            m_filter->ChangeCoureseFilterAll(false);
    } else if (hasCourseTab()) {
        m_filter->ChangeCoureseFilterAll(value);
        if (value)
            m_filter->ChangeDifficultyFilterAll(true);
    }
    showTicks();
}

/// Unticking a difficulty unticks its courses, and ticking a course ticks its difficulty.
void Popup_UGUI_MyCardFilter::OnChangeItem(int type, int index, bool value) {
    if (!m_filter)
        return;
    if (type == Difficulty) {
        m_filter->ChangeDifficultyFilter(index, value);
        if (hasCourseTab() && !value) {
            for (int course = 0; course < m_filter->CourseList.size(); ++course) {
                if (m_filter->difficultyIndexOf(m_filter->CourseList[course]) == index)
                    m_filter->ChangeCoureseFilter(course, false);
            }
        }
    } else if (hasCourseTab() && index >= 0 && index < m_filter->CourseList.size()) {
        m_filter->ChangeCoureseFilter(index, value);
        if (value)
            m_filter->ChangeDifficultyFilter(m_filter->difficultyIndexOf(m_filter->CourseList[index]), true);
    }
    showTicks();
}

void Popup_UGUI_MyCardFilter::showTicks() {
    m_ticks.clear();
    for (const QString& key : m_filter->difficultyKeys())
        m_ticks.append(m_filter->DifficultyFilter.value(key, true));
    m_courseTicks.clear();
    if (hasCourseTab()) {
        for (const QString& key : m_filter->courseKeys())
            m_courseTicks.append(m_filter->CourseFilter.value(key, true));
    }
    emit changed();
}
