/*
 * Presents the choices of one or more FilteringControls as tick boxes, by difficulty and, for the
 * card collection, by course. Create() merges the filters' difficulties into m_entries, where each
 * box points to a filter and a position in it. A click changes the filters in memory at once and
 * rebuilds the ticks; the filters are saved, and their owners told, when the popup is destroyed.
 * Filters are held weakly, since a list can go before this popup does.
 */
#include "courses/catalogue/Popup_UGUI_MyCardFilter.h"

#include "courses/catalogue/FilteringControl.h"
#include "courses/catalogue/Popup_UGUI_Course.h"
#include "courses/catalogue/list/Popup_Course_InProgress.h"
#include "protocol/Common.h"
#include "services/analytics/AnalyticsManager.h"
#include "ui/popup/PopupCreator.h"

void Popup_UGUI_MyCardFilter::Create(FilteringControl& filter, Type type) {
    auto* popup = PopupCreator::CreatePopup<Popup_UGUI_MyCardFilter>();
    popup->m_filter = &filter;
    popup->m_type = type;
    popup->m_CurrentIndex = type == Type::MyCard ? Course : Difficulty;
    popup->m_filters = {&filter};
    if (type == Type::Course) {
        // The course list's difficulties come first, then those of the courses in progress.
        Popup_UGUI_Course* catalogue = Popup_UGUI_Course::Instance();
        Popup_Course_InProgress* inProgress = Popup_Course_InProgress::Instance();
        QList<QPointer<FilteringControl>> owners;
        if (catalogue)
            owners.append(&catalogue->filtering());
        if (inProgress)
            owners.append(&inProgress->filtering());
        // The filter passed in may belong to neither open list; it is then put first so that it is
        // still edited and saved.
        if (!owners.contains(&filter))
            owners.prepend(&filter);
        popup->m_filters = owners;
    }
    // The callback keeps its own copy of the weak pointers, so it skips filters that were
    // destroyed in the meantime.
    popup->OnDestroyCallback = {popup, [filters = popup->m_filters] {
                                    for (const QPointer<FilteringControl>& owner : filters) {
                                        if (owner)
                                            owner->Save();
                                    }
                                }};
    if (type == Type::MyCard)
        popup->m_courseNames = filter.courseNames();
    // A difficulty that two lists share has one box, which changes both.
    QStringList keys;
    for (const QPointer<FilteringControl>& owner : std::as_const(popup->m_filters)) {
        const QStringList ownKeys = owner->difficultyKeys();
        const QStringList ownNames = owner->difficultyNames();
        // Lists with levels 1, 2, 3 and 2, 4 give boxes 1, 2, 3, 4; the last points to position 1
        // of the second list.
        for (int index = 0; index < ownKeys.size(); ++index) {
            if (keys.contains(ownKeys[index]))
                continue;
            keys.append(ownKeys[index]);
            popup->m_names.append(ownNames.value(index));
            popup->m_entries.append({owner, index});
        }
    }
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
        for (const QPointer<FilteringControl>& owner : std::as_const(m_filters)) {
            if (owner)
                owner->ChangeDifficultyFilterAll(value);
        }
        // Ticking every difficulty leaves the courses as they are.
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
        changeDifficulty(index, value);
        if (hasCourseTab() && !value) {
            // Box numbers are compared with positions in m_filter, which agree while m_filter is
            // the sole owner and so supplies the boxes in its own order.
            for (int course = 0; course < m_filter->CourseList.size(); ++course) {
                if (m_filter->difficultyIndexOf(m_filter->CourseList[course]) == index)
                    m_filter->ChangeCoureseFilter(course, false);
            }
        }
    } else if (hasCourseTab() && index >= 0 && index < m_filter->CourseList.size()) {
        m_filter->ChangeCoureseFilter(index, value);
        // A course without a known difficulty gives -1, which ChangeDifficultyFilter() ignores.
        if (value)
            m_filter->ChangeDifficultyFilter(m_filter->difficultyIndexOf(m_filter->CourseList[index]), true);
    }
    showTicks();
}

void Popup_UGUI_MyCardFilter::changeDifficulty(int index, bool value) {
    if (index < 0 || index >= m_entries.size() || !m_entries[index].first)
        return;
    const auto& [store, position] = m_entries[index];
    store->ChangeDifficultyFilter(position, value);
    const QString key = store->difficultyKeys().value(position);
    // The other filters are matched by key, since the same difficulty may sit elsewhere in them:
    // level 2 is at position 1 in 1, 2, 3 but at 0 in 2, 4.
    for (const QPointer<FilteringControl>& owner : std::as_const(m_filters)) {
        if (owner && owner != store) {
            if (const qsizetype same = owner->difficultyKeys().indexOf(key); same >= 0)
                owner->ChangeDifficultyFilter(int(same), value);
        }
    }
}

void Popup_UGUI_MyCardFilter::showTicks() {
    // Ticks are rebuilt from the filters because one click can alter several boxes on both tabs. A
    // difficulty without a stored choice shows ticked; a box whose filter is gone shows unticked.
    m_ticks.clear();
    for (const auto& [store, position] : std::as_const(m_entries))
        m_ticks.append(store ? store->DifficultyFilter.value(store->difficultyKeys().value(position), true) : false);
    m_courseTicks.clear();
    if (hasCourseTab()) {
        for (const QString& key : m_filter->courseKeys())
            m_courseTicks.append(m_filter->CourseFilter.value(key, true));
    }
    emit changed();
}
