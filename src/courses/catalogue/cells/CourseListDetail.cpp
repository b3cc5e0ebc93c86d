/*
 * Holds the course that the panel shows: Init sets it, OnClickClose clears it, and OnClickMove
 * either closes the lists or asks CourseActions to switch.
 */
#include "courses/catalogue/cells/CourseListDetail.h"

#include "courses/catalogue/list/Popup_CourseList.h"
#include "courses/catalogue/recommend/Popup_RecommendCourseList.h"
#include "model/HomeState.h"
#include "ui/popup/AndroidBackButton.h"

void CourseListDetail::Init(CourseListItem* item) {
    // Showing another item while the panel is up must not register the close action twice, as
    // OnClickClose removes it once.
    if (!m_item)
        AndroidBackButton::PushCloseInfo({this, &CourseListDetail::OnClickClose});
    SelectedContents = {};
    m_item = item;
    item->OnToggleDetail(false);
    emit changed();
}

void CourseListDetail::OnClickClose() {
    AndroidBackButton::RemoveAction({this, &CourseListDetail::OnClickClose});
    m_item = nullptr;
    emit changed();
}

void CourseListDetail::OnClickMove() {
    if (!m_item)
        return;
    if (m_item->isCurrent()) {
        Popup_CourseList::Delete();
        Popup_RecommendCourseList::Delete();
        return;
    }
    SelectedContents = m_item->Info->contentsType;
    // Whether the recommendations are open is read at the tap, and the callback uses that answer
    // even if they have closed since.
    CourseActions::switchTo(SelectedContents, [isRecommended = Popup_RecommendCourseList::Exists()] {
        if (isRecommended)
            HomeFlags::Instance().s_DirectStudy = true;
    });
}
