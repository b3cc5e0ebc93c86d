/*
 * Suggests courses in up to two groups and reports on closing what came of it. The popup is
 * created only in the answer to the fetch, so it opens with its data at hand. Init() searches by
 * interest first, takes the finds out of the candidates and searches the rest by level; swapping
 * the two searches would change which group a course lands in. What was selected in the detail
 * decides whether the closing counts as a change.
 */
#include "courses/catalogue/recommend/Popup_RecommendCourseList.h"

#include "courses/catalogue/cells/CourseListGroup.h"
#include "courses/catalogue/recommend/RecommendCourse.h"
#include "engine/Preferences.h"
#include "lesson/engine/LearningInfo.h"
#include "model/MyAccount.h"
#include "protocol/Common.h"
#include "services/analytics/AnalyticsManager.h"
#include "tables/StringTable.h"
#include "ui/popup/PopupCreator.h"

namespace {

// The number of finds at which a search stops widening, not a cap: the level reached last is taken
// whole, so a group can hold more than two courses.
constexpr int Amount = 2;
constexpr int InterestScale = 1;
// At test level 5 this allows levels 3 to 7, while the interest search stays within 4 to 6.
// Without a test, at level -1, the same sums leave levels 0 to 1 here and level 0 alone there.
constexpr int DifficultyScale = 2;
constexpr auto ChangeCountKey = "Change_RecommendedCourse_Count";

} // namespace

void Popup_RecommendCourseList::Create() {
    CourseActions::fetchServiceList(
        [](const auto& list) { PopupCreator::CreatePopup<Popup_RecommendCourseList>()->Init(list); });
}

void Popup_RecommendCourseList::InitInstance() {
    top()->Init(true, false, true);
}

void Popup_RecommendCourseList::Init(const CourseActions::ServiceList& ack) {
    using namespace RecommendCourse;
    QList<CourseListGroup*> groups;
    const auto addGroup = [this, &groups](const QString& titleKey, const QList<CourseInfoPtr>& courses) {
        if (courses.isEmpty())
            return;
        // A group without courses is left out, title and all; a single course is featured, and two
        // or more form a grid.
        const auto kind = courses.size() == 1 ? CourseListGroup::Kind::Featured : CourseListGroup::Kind::Grid;
        groups.append(
            new CourseListGroup(kind, StringTable::GetString(titleKey), {&m_detail, &CourseListDetail::Init}, this));
        groups.last()->Init(courses);
    };

    QList<CourseInfoPtr> candidates = CourseActions::recordsOf(ack);
    candidates.removeIf(&CourseActions::ownsCards);
    const int level = CourseActions::testLevel();
    QList<CourseInfoPtr> byInterest;
    for (const Pick& pick :
         GetInterestRecommandCourses(CourseActions::interests(), level, candidates, Amount, InterestScale)) {
        // One course may be picked for several categories, but it gets one place in the group.
        if (!byInterest.contains(pick.course))
            byInterest.append(pick.course);
        // Each group offers courses that the other does not: a course shown twice in so short a list would only
        // take the place of another suggestion.
        candidates.removeAll(pick.course);
    }
    addGroup("ui_text_course_list_in_interest", byInterest);
    addGroup("ui_text_course_list_in_difficulty",
             GetDifficultyRecommandCourses(level, candidates, Amount, DifficultyScale));
    m_groups.show(groups);
    m_detail.OnClickClose();
}

void Popup_RecommendCourseList::OnDestroy() {
    auto& analytics = AnalyticsManager::Instance();
    const LearningInfo& lesson = LearningInfo::Instance();
    const bool hasChanged = m_detail.SelectedContents != ContentsType::None;
    analytics.SetLogEventParameter("closeType", hasChanged ? "Change" : "Exit");
    analytics.SetLogEventParameter("CurrentCourse", enumName(lesson.ContentsType));
    if (lesson.Card)
        analytics.SetLogEventParameter("CurrentCardIndex", lesson.cardIndex());
    // Sent on a plain exit too, where it carries the name of ContentsType::None.
    analytics.SetLogEventParameter("ChangeCourse", enumName(m_detail.SelectedContents));
    analytics.SetLogEventParameter("ObtainCardCount", int(MyAccount::UserCardItemList().size()));
    analytics.SetLogEventParameter("CumulativeAttendance", MyAccount::DaysFromCreationTime() + 1);
    analytics.SetLogEventParameter("CEFRTestLevel", CourseActions::testLevel());
    if (const QStringList interests = CourseActions::interests(); !interests.isEmpty())
        analytics.SetLogEventParameter("InterestList", interests.join(", "));
    analytics.LogEventAmplitude("Change_RecommendedCourse_close");

    // Only closings with a selection are counted, and the stored count and the user property get
    // the same number.
    if (hasChanged) {
        const int count = Preferences::GetInt(ChangeCountKey) + 1;
        Preferences::SetInt(ChangeCountKey, count);
        analytics.SetUserProperty(ChangeCountKey, count);
    }
}
