/*
 * Turns the course records, the learner's interests and test level, and the remote setting into
 * descriptions of the catalogue's rows, without making any cells. mainView puts the featured
 * course, interest grids, new courses and in-progress shelf above a list of all courses;
 * categoryView lists one category. Both read the plan's fields and change none, so these must be
 * filled in first. Sorting and filtering work on copies of the course list.
 */
#include "courses/catalogue/list/CourseListPlan.h"

#include "content/tables/CourseSort.h"
#include "courses/catalogue/CourseActions.h"
#include "courses/catalogue/recommend/RecommendCourse.h"
#include "tables/StringTable.h"
#include "tables/UtilContents.h"

#include <QJsonDocument>
#include <QJsonObject>

namespace {

using Kind = CourseListGroup::Kind;

constexpr int MostCoursesAnInterest = 4;
constexpr int AfterInterestGroups = 2;

/// The three levels around the learner's, moved inwards at the ends of the scale.
bool suits(int courseLevel, int testLevel) {
    if (testLevel == RecommendCourse::NoTestLevel)
        return true;
    // Level 0 is clamped to 1 and so admits levels 0 to 2; TopLevel admits itself and the two
    // below it.
    return std::abs(courseLevel - std::clamp(testLevel, 1, RecommendCourse::TopLevel - 1)) <= 1;
}

QString categoryName(const QString& category) {
    return StringTable::GetString("content_category_" + category);
}

QList<CourseListPlan::Item> rowsUnder(const QString& title, const QList<CourseInfoPtr>& courses) {
    // The header is there even when no course follows it.
    QList<CourseListPlan::Item> rows{{Kind::Header, title, {}}};
    for (const CourseInfoPtr& course : courses)
        rows.append({Kind::Course, {}, {course}});
    return rows;
}

} // namespace

CourseListPlan::Config CourseListPlan::Config::fromJson(const QString& text) {
    const QJsonDocument json = QJsonDocument::fromJson(text.toUtf8());
    // Text that is not a JSON object gives the struct's defaults. In an object, a missing key
    // reads as false or 0 before the limits below apply, so {} asks for no interest groups.
    if (!json.isObject())
        return {};
    // At least one column is kept, because CalculateGridSize divides by that number.
    return {.disableFeaturedGroup = json["disableFeaturedGroup"].toBool(),
            .disableInterestGroup = json["disableInterestGroup"].toBool(),
            .interestGroupCount = std::max(json["interestGroupCount"].toInt(), 0),
            .interestGridColumnCount = std::max(json["interestGridColumnCount"].toInt(), 1),
            .interestItemCount = std::clamp(json["interestItemCount"].toInt(), 0, MostCoursesAnInterest),
            .interestItemSize = json["interestItemSize"].toInt(),
            .disableNewGroup = json["disableNewGroup"].toBool(),
            .moveUpInprogress = json["moveUpInprogress"].toBool(),
            .inprogressIndex = json["inprogressIndex"].toInt()};
}

CourseListPlan::GridSize CourseListPlan::CalculateGridSize(qreal contentWidth, qreal leftPadding, qreal rightPadding,
                                                           qreal spacing) const {
    const int columns = config.interestGridColumnCount;
    const auto largest = static_cast<qreal>(config.interestItemSize);
    // One unit is held back, so that a rounded cell never pushes the last column out of the row.
    const qreal room = contentWidth - (1 + spacing * (columns - 1) + leftPadding + rightPadding);
    // At width 1000, with paddings of 20, spacing 10, two columns and a largest size of 450, room
    // is 949. Each column could take 474.5, so the cell stops at 450 and the 49 left over give a
    // padding of 24.
    GridSize grid{.cell = std::min(room / columns, largest)};
    if (room / columns > largest)
        grid.padding = static_cast<int>(room - largest * columns) / 2;
    return grid;
}

QList<CourseListPlan::Item> CourseListPlan::mainView(const QList<CourseInfoPtr>& inProgress) const {
    QList<Item> rows;
    // A group without courses gets no row, not even a title.
    const auto addGroup = [&rows](Kind kind, const QString& title, const QList<CourseInfoPtr>& list) {
        if (!list.isEmpty())
            rows.append({kind, title, list});
    };
    if (!config.disableFeaturedGroup)
        addGroup(Kind::Featured, StringTable::GetString("ui_text_course_list_featured"),
                 suggestions(interests).mid(0, 1));
    // Each interest is matched alone here, so a course can stand in several grids and be the
    // featured one as well.
    if (!config.disableInterestGroup) {
        for (const QString& interest : interests.mid(0, config.interestGroupCount))
            addGroup(Kind::Grid, '#' + categoryName(interest),
                     suggestions({interest}).mid(0, config.interestItemCount));
    }
    if (!config.disableNewGroup) {
        QList<CourseInfoPtr> released = courses;
        released.removeIf([](const CourseInfoPtr& course) { return !course->IsNew; });
        std::ranges::sort(released, {},
                          [](const auto& course) { return UtilContents::GetContentsName(course->contentsType); });
        addGroup(Kind::NewShelf, StringTable::GetString("ui_text_course_list_new_released"), released);
    }
    if (!inProgress.isEmpty()) {
        // Inserted before the list of all courses is added, so the shelf can only land among the
        // groups or right after them.
        rows.insert(inProgressPlace(rows),
                    Item{Kind::InProgressShelf, StringTable::GetString("ui_text_course_list_in_progress"), inProgress});
    }
    return rows + rowsUnder(StringTable::GetString("ui_text_course_list_all"), allByLevel());
}

/// With every group there, index 0 is the top, 1 is after the featured course and 2 is after the interests.
qsizetype CourseListPlan::inProgressPlace(const QList<Item>& groups) const {
    if (!config.moveUpInprogress || config.inprogressIndex < 0 || config.inprogressIndex > AfterInterestGroups)
        return groups.size();
    const qsizetype interestGroups = std::ranges::count(groups, Kind::Grid, &Item::kind);
    const bool hasNewGroup = std::ranges::count(groups, Kind::NewShelf, &Item::kind) > 0;
    qsizetype place = config.inprogressIndex;
    // Each interest has a row of its own. With a featured course, three grids and a new shelf,
    // index 2 becomes 2 + 3 - 1 = 4, just before the new shelf.
    if (config.inprogressIndex == AfterInterestGroups && hasNewGroup)
        place += interestGroups - 1;
    if (config.inprogressIndex > 0 && interestGroups == 0)
        --place;
    // QList::insert takes no position past the end: with one interest grid as the only group,
    // index 2 is cut to 1.
    return std::min(place, groups.size());
}

QList<CourseListPlan::Item> CourseListPlan::categoryView(const QString& category) const {
    QList<CourseInfoPtr> list = allByLevel();
    list.removeIf([&category](const CourseInfoPtr& course) { return !course->courseCategory.contains(category); });
    // Without a test level, popularity decides the order; otherwise RecommendCourse builds the
    // list from the learner's level.
    if (testLevel == RecommendCourse::NoTestLevel)
        CourseSort::sort(list, CourseSortingType::Popular);
    else
        list = RecommendCourse::GetDifficultyRecommandCourses(testLevel, list, int(list.size()),
                                                              RecommendCourse::Unlimited);
    return rowsUnder(categoryName(category), list);
}

QStringList CourseListPlan::categories() const {
    QStringList all;
    for (const CourseInfoPtr& course : courses)
        all += course->courseCategory;
    all.removeDuplicates();
    return all;
}

QList<CourseInfoPtr> CourseListPlan::allByLevel() const {
    QList<CourseInfoPtr> all = courses;
    // contentsType settles ties, as std::ranges::sort need not keep equal courses in their former
    // order.
    std::ranges::sort(all, {}, [](const auto& course) { return std::pair(course->courseLevel, course->contentsType); });
    return all;
}

QList<CourseInfoPtr> CourseListPlan::suggestions(const QStringList& wanted) const {
    QList<CourseInfoPtr> list = courses;
    list.removeIf([&](const CourseInfoPtr& course) {
        return !RecommendCourse::hasAnyCategory(*course, wanted) || CourseActions::ownsCards(course) ||
               !suits(course->courseLevel, testLevel);
    });
    CourseSort::sort(list, CourseSortingType::Popular);
    return list;
}
