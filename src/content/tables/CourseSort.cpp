/*
 * Keeps the chosen course sorting and course type in the player preferences by name, steps through
 * the choices and orders courses. Sort() compares two courses, negative meaning that x comes
 * first, and sort() applies it to a whole list.
 */
#include "content/tables/CourseSort.h"

#include "core/AppConfig.h"
#include "engine/UtilPlayerPrefs.h"
#include "tables/readers/TableValue.h"

// A name's position must equal its enumerator's value: storeChoice() indexes the list by that
// value, and following() takes the list's length as the number of choices. An enumerator added
// without a name would make storeChoice() read past the end.
template <>
inline constexpr QStringView TableValue::Names<CourseSortingType>[] = {u"Popular",
                                                                       u"Access",
                                                                       u"OldAccess",
                                                                       u"AscendingProgress",
                                                                       u"DescendingProgress",
                                                                       u"AscendingDifficulty",
                                                                       u"DescendingDifficulty",
                                                                       u"Friendroom"};
template <>
inline constexpr QStringView TableValue::Names<CourseSort::CourseType>[] = {u"All", u"Basic", u"Challenge"};

namespace {

template <class Choice>
Choice storedChoice(UtilPlayerPrefs::Type key, Choice fallback) {
    // Stored text that matches none of the names gives the fallback.
    return TableValue::enumeratorNamed<Choice>(UtilPlayerPrefs::GetString(key)).value_or(fallback);
}

template <class Choice>
void storeChoice(UtilPlayerPrefs::Type key, Choice choice) {
    UtilPlayerPrefs::SetString(key, TableValue::Names<Choice>[static_cast<int>(choice)].toString());
}

template <class Choice>
Choice following(Choice choice) {
    // Wraps round at the end: of the three course types, the one at 2 is followed by (2 + 1) % 3 =
    // 0.
    return static_cast<Choice>((static_cast<int>(choice) + 1) % std::ssize(TableValue::Names<Choice>));
}

template <class Key>
int lowerFirst(const Key& x, const Key& y) {
    // Gives -1, 0 or 1 by comparing alone, so large keys cannot overflow and pairs work too: 3 and
    // 5 give 0 - 1 = -1.
    return (x > y) - (x < y);
}

} // namespace

CourseSortingType CourseSort::GetCourseSortingType() {
    return storedChoice(UtilPlayerPrefs::Type::CourseSortData, CourseSortingType::AscendingDifficulty);
}

void CourseSort::SetCourseSortingType(CourseSortingType type) {
    storeChoice(UtilPlayerPrefs::Type::CourseSortData, type);
}

CourseSort::CourseType CourseSort::GetViewCourseType() {
    return storedChoice(UtilPlayerPrefs::Type::ViewCourseType, CourseType::All);
}

void CourseSort::SetViewCourseType(CourseType type) {
    storeChoice(UtilPlayerPrefs::Type::ViewCourseType, type);
}

CourseSortingType CourseSort::next(CourseSortingType type) {
    return following(type);
}

CourseSort::CourseType CourseSort::next(CourseType type) {
    return following(type);
}

int CourseSort::Sort(CourseSortingType type, const CourseInfo& x, const CourseInfo& y) {
    switch (type) {
    // Swapped arguments put the larger value first: with 9 for x and 4 for y, lowerFirst(4, 9) is
    // -1, so x leads.
    case CourseSortingType::Access: return lowerFirst(y.AccessSortValue, x.AccessSortValue);
    case CourseSortingType::OldAccess: return lowerFirst(x.AccessSortValue, y.AccessSortValue);
    case CourseSortingType::AscendingProgress: return lowerFirst(y.ProgressSortValue, x.ProgressSortValue);
    case CourseSortingType::DescendingProgress: return lowerFirst(x.ProgressSortValue, y.ProgressSortValue);
    case CourseSortingType::AscendingDifficulty: return SortDifficulty(x, y);
    // The minus sign turns round the tie-break by contentsType as well.
    case CourseSortingType::DescendingDifficulty: return -SortDifficulty(x, y);
    case CourseSortingType::Friendroom: return SortFriendRooms(x, y);
    // Leaves the switch for the return below, which also serves a value outside the enum.
    case CourseSortingType::Popular: break;
    }
    return lowerFirst(y.PopularSortValue, x.PopularSortValue);
}

int CourseSort::SortDifficulty(const CourseInfo& x, const CourseInfo& y) {
    const bool isByGroup = AppConfig::Instance().CountryType == CountryType::Global;
    const auto key = [&](const CourseInfo& course) {
        // Pairs compare by their first part, and contentsType decides only between equals: (2, 1)
        // comes before (2, 3), and both before (3, 0).
        return std::pair(isByGroup ? static_cast<int>(course.streetType) : course.courseLevel, course.contentsType);
    };
    return lowerFirst(key(x), key(y));
}

int CourseSort::SortFriendRooms(const CourseInfo& x, const CourseInfo& y) {
    const int byRooms = lowerFirst(y.EnableFriendRoomCount, x.EnableFriendRoomCount);
    // Courses with equally many rooms fall back to the order by difficulty.
    return byRooms != 0 ? byRooms : SortDifficulty(x, y);
}

void CourseSort::sort(QList<CourseInfoPtr>& courses, CourseSortingType type) {
    // Courses that compare equal keep their order in the list. Both pointers are dereferenced, so
    // the list must hold no null.
    std::ranges::stable_sort(courses, [type](const auto& x, const auto& y) { return Sort(type, *x, *y) < 0; });
}
