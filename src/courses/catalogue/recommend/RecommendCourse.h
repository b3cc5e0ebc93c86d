#pragma once

#include "tables/CourseInfo.h"

/// Picks courses near the level of the learner's placement test. The range of levels widens, down and up in turn,
/// until it holds at least `amount` courses or reaches `maxScale` levels to either side.
namespace RecommendCourse {

inline constexpr int NoTestLevel = -1;
inline constexpr int TopLevel = 10;
inline constexpr int Unlimited = -1;

struct Pick {
    QString category;
    CourseInfoPtr course;
};

/// The nearest first; of two as near, the harder. A course listed twice is offered once.
QList<CourseInfoPtr> GetDifficultyRecommandCourses(int testLevel, const QList<CourseInfoPtr>& courseList, int amount,
                                                   int maxScale);
/// Courses that match an interest, filed under their categories; a course may stand for several of them.
QList<Pick> GetInterestRecommandCourses(const QStringList& interests, int testLevel,
                                        const QList<CourseInfoPtr>& courseList, int amount, int maxScale);

bool hasAnyCategory(const CourseInfo& course, const QStringList& categories);

/// The categories of `courses` to offer as interests, at most `most` of them, in a random order. A category that
/// another course has already named moves to the front, so that those which several courses share survive the cut.
QStringList categoriesToOffer(const QList<CourseInfoPtr>& courses, int most);

} // namespace RecommendCourse
