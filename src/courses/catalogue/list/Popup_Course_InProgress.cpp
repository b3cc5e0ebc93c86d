/*
 * Narrows and orders the learner's started courses and keeps an open catalogue in step. Whatever
 * is changed, the same path runs: the full set of items is copied, cut down by difficulty and
 * kind, sorted and shown. A change of kind or order also goes on to the catalogue's shelf, while a
 * change of the difficulty filter stays in this popup. Closing stores the kind and the order.
 */
#include "courses/catalogue/list/Popup_Course_InProgress.h"

#include "courses/catalogue/Popup_UGUI_MyCardFilter.h"
#include "courses/catalogue/list/Popup_CourseList.h"
#include "engine/UtilPlayerPrefs.h"
#include "ui/popup/PopupCreator.h"

namespace {
/// Each learner is guided through the list once.
constexpr auto GuideShown = UtilPlayerPrefs::Type::CourseInProgressGuide;
} // namespace

void Popup_Course_InProgress::Create(const QList<CourseInfoPtr>& infos) {
    PopupCreator::CreatePopup<Popup_Course_InProgress>()->Init(infos);
}

bool Popup_Course_InProgress::isOfType(const CourseInfo& course, CourseSort::CourseType type) {
    // Kinds other than All split the courses in two: Challenge takes those with IsChallengeCourse
    // set, and another kind takes those without it.
    return type == CourseSort::CourseType::All ||
           course.IsChallengeCourse == (type == CourseSort::CourseType::Challenge);
}

void Popup_Course_InProgress::InitInstance() {
    top()->Init(true, false, true);
    connect(&m_sorting, &CourseSortControl::changed, this, &Popup_Course_InProgress::rearrange);
    // The flag is set only once start() gives true; after a false it stays at 0, and the next
    // opening tries again.
    if (UtilPlayerPrefs::GetIntWithAccount(GuideShown) == 0 && InProgressGuide::get().start())
        UtilPlayerPrefs::SetIntWithAccount(GuideShown, {}, 1);
}

void Popup_Course_InProgress::OnDestroy() {
    CourseSort::SetViewCourseType(m_CourseType);
    m_sorting.store();
    if (auto* catalogue = Popup_CourseList::Instance())
        catalogue->Reload();
}

void Popup_Course_InProgress::Init(const QList<CourseInfoPtr>& infos) {
    m_items.clear();
    for (const CourseInfoPtr& course : infos)
        m_items.append(new CourseListItem_InProgress(course, true, true, this));
    m_filtering.InitCourse({this, &Popup_Course_InProgress::OnChangeFiltering});
    OnChangeFiltering();
}

void Popup_Course_InProgress::OnChangeFiltering() {
    QList<CourseListItem*> shown = m_items;
    shown.removeIf([this](const CourseListItem* item) {
        return !m_filtering.showsDifficultyOf(*item->Info) || !isOfType(*item->Info, m_CourseType);
    });
    m_sorting.sort(shown);
    m_rows.show(shown);
}

void Popup_Course_InProgress::OnClickType() {
    m_CourseType = CourseSort::next(m_CourseType);
    emit changed();
    // The sort control has not changed and sends no signal here, so the list is rearranged by a
    // direct call.
    rearrange();
}

void Popup_Course_InProgress::OnClickFilter() {
    Popup_UGUI_MyCardFilter::Create(m_filtering);
}

void Popup_Course_InProgress::rearrange() {
    OnChangeFiltering();
    if (auto* catalogue = Popup_CourseList::Instance())
        catalogue->SetInprogress(m_sorting.type(), m_CourseType);
}
