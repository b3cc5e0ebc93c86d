#pragma once

#include "tables/CourseInfo.h"

/// In the order in which the sort button steps through them.
enum class CourseSortingType {
    Popular,
    Access,
    OldAccess,
    AscendingProgress, ///< Most progress first.
    DescendingProgress,
    AscendingDifficulty,
    DescendingDifficulty,
    Friendroom,
};

/// The orders of the course lists, and the learner's last choices, which the device remembers.
namespace CourseSort {

/// Which courses the list of started courses shows.
enum class CourseType { All, Basic, Challenge };

CourseSortingType GetCourseSortingType();
void SetCourseSortingType(CourseSortingType type);
CourseType GetViewCourseType();
void SetViewCourseType(CourseType type);

/// The button's next choice.
CourseSortingType next(CourseSortingType type);
CourseType next(CourseType type);

/// Negative if `x` goes first, positive if `y` does, and zero if the order does not separate them.
int Sort(CourseSortingType type, const CourseInfo& x, const CourseInfo& y);
int SortDifficulty(const CourseInfo& x, const CourseInfo& y);
int SortFriendRooms(const CourseInfo& x, const CourseInfo& y);

void sort(QList<CourseInfoPtr>& courses, CourseSortingType type);

} // namespace CourseSort
