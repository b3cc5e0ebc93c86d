/*
 * Opens the catalogue and switches it between the main view and one category. Create fetches the
 * services, asks for interests first if there are none, and then calls Init, which fills the plan
 * and builds the main rows. Those rows stay in m_Data, so returning from a category needs no
 * rebuilding, whereas category rows are made each time. A change to the in-progress shelf takes
 * two steps: SetInprogress refills it, and Reload then shows the main view again.
 */
#include "courses/catalogue/list/Popup_CourseList.h"

#include "courses/Entries.h"
#include "courses/catalogue/list/Popup_Category.h"
#include "courses/catalogue/list/Popup_Course_InProgress.h"
#include "courses/catalogue/recommend/Popup_SetInterest.h"
#include "protocol/Contents.h"
#include "services/remote/RemoteConfigManager.h"
#include "ui/popup/PopupCreator.h"

void Popup_CourseList::Create() {
    CourseActions::fetchServiceList([](const CourseActions::ServiceList& list) {
        // The list is captured by value because this may run long after the fetch callback has
        // returned, once the interests popup is closed.
        const auto open = [list] { PopupCreator::CreatePopup<Popup_CourseList>()->Init(list); };
        if (!CourseActions::interests().isEmpty()) {
            open();
            return;
        }
        auto* interests = PopupCreator::CreatePopup<Popup_SetInterest>();
        interests->Init(CourseActions::recordsOf(list));
        interests->OnClosedByLearner = Callback<>::permanent(open);
    });
}

void Popup_CourseList::InitInstance() {
    top()->Init(false, false, true);
}

void Popup_CourseList::Init(const CourseActions::ServiceList& ack) {
    const auto setting = RemoteConfigManager::KeyType::COURSELIST_CONFIG;
    m_plan.config = CourseListPlan::Config::fromJson(RemoteConfigManager::Instance().GetStringValue(setting));
    // A repeated Init rereads the setting but keeps the courses and rows it already has.
    if (m_Data.isEmpty()) {
        m_plan.courses = CourseActions::recordsOf(ack);
        m_plan.interests = CourseActions::interests();
        m_plan.testLevel = CourseActions::testLevel();
        const auto inProgress =
            GetInprogressCourseInfos(CourseSort::GetCourseSortingType(), CourseSort::GetViewCourseType());
        m_Data = makeRows(m_plan.mainView(inProgress));
    }
    showMainView();
}

QList<CourseListGroup*> Popup_CourseList::makeRows(const QList<CourseListPlan::Item>& items) {
    QList<CourseListGroup*> rows;
    for (const auto& [kind, title, courses] : items) {
        auto* row = new CourseListGroup(kind, title, {&m_detail, &CourseListDetail::Init}, this);
        row->Init(courses);
        // Category views have no row of this kind, so m_inProgress goes on pointing at the main
        // view's shelf while one is shown.
        if (kind == CourseListGroup::Kind::InProgressShelf) {
            m_inProgress = row;
            connect(row, &CourseListGroup::detailWanted, this,
                    [this] { Popup_Course_InProgress::Create(startedCourses()); });
        }
        rows.append(row);
    }
    return rows;
}

void Popup_CourseList::showMainView() {
    m_IsCategoryView = false;
    m_detail.OnClickClose();
    emit changed();
    m_rows.show(m_Data);
}

void Popup_CourseList::SetCategory(const QString& category) {
    m_IsCategoryView = true;
    emit changed();
    m_rows.show(makeRows(m_plan.categoryView(category)));
}

void Popup_CourseList::OnClickCategories() {
    // The same button leads back from a category; only in the main view does it open the picker.
    if (m_IsCategoryView) {
        showMainView();
        return;
    }
    const auto onChosen = [this](const QString& category) {
        if (category.isEmpty())
            showMainView();
        else
            SetCategory(category);
    };
    Popup_Category::Create(m_plan.categories(), {this, onChosen});
}

QList<CourseInfoPtr> Popup_CourseList::startedCourses() const {
    QList<CourseInfoPtr> courses = m_plan.allByLevel();
    courses.removeIf(std::not_fn(&CourseActions::ownsCards));
    return courses;
}

QList<CourseInfoPtr> Popup_CourseList::GetInprogressCourseInfos(CourseSortingType sort,
                                                                CourseSort::CourseType type) const {
    QList<CourseInfoPtr> courses = startedCourses();
    courses.removeIf([type](const CourseInfoPtr& course) { return !Popup_Course_InProgress::isOfType(*course, type); });
    CourseSort::sort(courses, sort);
    return courses;
}

void Popup_CourseList::SetInprogress(CourseSortingType sort, CourseSort::CourseType type) {
    // There is no shelf if the main view was built without a course in progress.
    if (!m_inProgress)
        return;
    m_inProgress->Init(GetInprogressCourseInfos(sort, type));
    m_NeedReload = true;
}

void Popup_CourseList::Reload() {
    // The flag is cleared as it is read, so the main view is shown once after a change, and
    // without one the current view stays.
    if (std::exchange(m_NeedReload, false))
        showMainView();
}

void Popup_CourseList::OnClickLevelTest() {
    // The callback goes through Create, so the catalogue starts again from a newly fetched service
    // list.
    LevelTestEntry::get().open(Callback<>::permanent([] { Popup_CourseList::Create(); }));
}
