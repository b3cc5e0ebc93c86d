/*
 * Moves a course list's sort order on by one at each click and derives the button's label and
 * arrow from that order; listeners to changed() do the re-sorting.
 */
#include "courses/catalogue/CourseSortControl.h"

#include "services/analytics/AnalyticsManager.h"

void CourseSortControl::OnClickSort() {
    m_type = CourseSort::next(m_type);
    emit changed();
    AnalyticsManager::Instance().LogEvent("Click_ContentsSort", true);
}

QString CourseSortControl::labelKey() const {
    using enum CourseSortingType;
    const bool isShared = m_progressLabels == ProgressLabels::Shared;
    switch (m_type) {
    case Access: return "access_sort";
    case OldAccess: return "oldaccess_sort";
    case AscendingProgress: return isShared ? "progress_sort" : "ascendingprogress_sort";
    case DescendingProgress: return isShared ? "progress_sort" : "descendingprogress_sort";
    case AscendingDifficulty:
    case DescendingDifficulty: return "difficulty_sort";
    case Friendroom: return "friendroom_sort";
    case Popular: break;
    }
    return "popular_sort";
}

// Separate progress labels already tell the two directions apart, so the arrow turns for progress
// just when the label is shared; both difficulty orders share theirs.
bool CourseSortControl::isDescending() const {
    return m_type == CourseSortingType::DescendingDifficulty ||
           (m_type == CourseSortingType::DescendingProgress && m_progressLabels == ProgressLabels::Shared);
}
