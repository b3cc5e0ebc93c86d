/*
 * Turns the server's course list into cells and spreads them over a basic and a challenge page.
 * Init() builds m_items from the list; OnChangeFiltering() then sorts them and passes those whose
 * difficulty is shown to the two pages, and runs again when the sort order changes or the filter
 * is saved. Choosing another course's cell switches to it. While isDifficultyReported is set the
 * offer is narrowed to alternatives; closing the popup clears it.
 */
#include "courses/catalogue/Popup_UGUI_Course.h"

#include "courses/Entries.h"
#include "courses/catalogue/Popup_UGUI_MyCardFilter.h"
#include "courses/catalogue/cells/CourseItem.h"
#include "model/AccountEvents.h"
#include "model/HomeState.h"
#include "model/MyAccount.h"
#include "model/TutorialController.h"
#include "protocol/Contents.h"
#include "protocol/Login.h"
#include "services/analytics/AnalyticsManager.h"
#include "tables/ContentsTable.h"
#include "tables/UtilContents.h"
#include "ui/popup/PopupCreator.h"

namespace {

void showOpenRoomCount(const QList<ServiceContentsInfoPtr>& entries) {
    const auto contents = MyAccount::ContentsInfo();
    if (!contents)
        return;
    int count = 0;
    for (const ServiceContentsInfoPtr& entry : entries)
        count += *entry->enableFriendRoomCount;
    contents->enableRoomCount = qint16(count);
    emit AccountEvents::Instance().contentsInfoChanged();
}

/// For a learner whom the current course does not suit.
void keepAlternativesOnly(QList<ServiceContentsInfoPtr>& entries) {
    // Courses with the same or a lower street than the current one stay; the current one goes. If
    // its street is 3, the others at 1 to 3 remain.
    const ContentsType current = MyAccount::CurrentContentsType();
    entries.removeIf([current](const ServiceContentsInfoPtr& entry) {
        const ContentsType course = entry->contensType;
        return course == current || UtilContents::ToStreet(course) > UtilContents::ToStreet(current);
    });
}

} // namespace

void Popup_UGUI_Course::Create() {
    CourseActions::fetchServiceList(
        [](const auto& list) { PopupCreator::CreatePopup<Popup_UGUI_Course>()->Init(list); });
}

// The blank cells share one empty CourseInfo, and the flag makes the first OnChangeFiltering()
// fill them instead of showing a new set.
void Popup_UGUI_Course::prepareSpare() {
    const auto blank = std::make_shared<CourseInfo>();
    QList<CourseItem*> blanks;
    for (int row = 0; row < BlankRows; ++row)
        blanks.append(new CourseItem(blank, this));
    m_basic.show(blanks);
    m_holdsBlanks = true;
}

void Popup_UGUI_Course::InitInstance() {
    top()->Init(false, false, true);
    connect(&m_sorting, &CourseSortControl::changed, this, &Popup_UGUI_Course::OnChangeFiltering);
    TutorialController::Instance().StartGuide(Guide::Course);
}

void Popup_UGUI_Course::OnDestroy() {
    m_sorting.store();
    HomeFlags::Instance().isDifficultyReported = false;
}

void Popup_UGUI_Course::Init(const CourseActions::ServiceList& data) {
    QList<ServiceContentsInfoPtr>& entries = data->contentsInfoList.edit();
    // Counted before the narrowing below, so the total covers the whole list.
    showOpenRoomCount(entries);
    if (HomeFlags::Instance().isDifficultyReported)
        keepAlternativesOnly(entries);

    // The narrowing above edits the list inside data, so the ranking sees just the courses left.
    const QList<ContentsType> hotContentsType = CourseActions::hottest(data);
    QList<ContentsType> offered;
    m_items.clear();
    for (const ServiceContentsInfoPtr& entry : std::as_const(entries)) {
        const CourseInfoPtr course = ContentsTable::GetContentsInfo(entry->contensType);
        if (!course)
            continue;
        course->takeLearnerValues(*entry);
        auto* item = new CourseItem(course, this);
        item->InitCourse(*entry, hotContentsType.contains(course->contentsType));
        connect(item, &CourseItem::chosen, this, [this, course] { choose(course->contentsType); });
        connect(item, &CourseItem::detailOpening, this, &Popup_UGUI_Course::CloseAllItemDetail);
        m_items.append(item);
        offered.append(course->contentsType);
    }
    // Taken from all cells, not the filtered ones, so the tab does not vanish with a filter.
    m_hasChallengeTab = std::ranges::any_of(m_items, &CourseItem::isChallenge);
    // InitCourse() may save, and so call OnChangeFiltering(), before it returns; m_items must be
    // complete by then. The explicit call below is still needed, because no save happens when the
    // stored choices already fit.
    m_filtering.InitCourse({this, &Popup_UGUI_Course::OnChangeFiltering}, offered);
    OnChangeFiltering();
    OnToggleTab(m_hasChallengeTab && UtilContents::IsChallenge(MyAccount::CurrentContentsType()));
}

void Popup_UGUI_Course::OnChangeFiltering() {
    // The sort is stable and works on m_items itself, so courses that tie keep the order they had
    // before.
    m_sorting.sort(m_items);
    QList<CourseItem*> basic;
    QList<CourseItem*> challenges;
    for (CourseItem* item : std::as_const(m_items)) {
        if (m_filtering.showsDifficultyOf(*item->Info))
            (item->isChallenge() ? challenges : basic).append(item);
    }
    if (std::exchange(m_holdsBlanks, false))
        m_basic.fill(basic);
    else
        m_basic.show(basic);
    m_challenges.show(challenges);
}

void Popup_UGUI_Course::OnToggleTab(bool isChallenge) {
    m_showsChallenges = isChallenge;
    emit changed();
}

void Popup_UGUI_Course::OnClickFilter() {
    Popup_UGUI_MyCardFilter::Create(m_filtering);
}

void Popup_UGUI_Course::CloseAllItemDetail() {
    for (CourseItem* item : std::as_const(m_items)) {
        if (item->isChallenge() == m_showsChallenges)
            item->OnToggleDetail(false);
    }
}

void Popup_UGUI_Course::choose(ContentsType course) {
    if (course == MyAccount::CurrentContentsType()) {
        OnClickClose();
        return;
    }
    // The callback captures the course alone and so does not depend on this popup still being
    // there. The exchange logs the choice once, and just while the difficulty report stands.
    CourseActions::switchTo(course, [course] {
        if (std::exchange(HomeFlags::Instance().isDifficultyReported, false))
            AnalyticsManager::Instance().logUserAction("change_course_selection", {{"ContentsType", enumName(course)}});
    });
}

void Popup_UGUI_Course::OnClickLevelTest() {
    LevelTestEntry::get().open(Callback<>::permanent([] { Popup_UGUI_Course::Create(); }));
}
