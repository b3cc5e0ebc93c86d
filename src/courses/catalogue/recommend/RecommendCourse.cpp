/*
 * Finds courses near a test level by scanning the list again and again through a widening window
 * of levels. Both searches share that loop and differ in what they collect: one gathers distinct
 * courses and sorts them by distance, the other assigns courses to categories. As a pass sees the
 * courses of earlier passes again, a collector must cope with repeats. The category helpers work
 * on their own, without levels.
 */
#include "courses/catalogue/recommend/RecommendCourse.h"

#include "core/Random.h"
#include "protocol/Common.h"

namespace RecommendCourse {
namespace {

// One pass for the test level itself and one for each of the ten steps that take a window from any
// level between 0 and 10 to the full range.
constexpr int MostPasses = TopLevel + 1;

// Grows by one level at a time, down first. From level 5 with a scale of 2 it runs 5, 4 to 5, 4 to
// 6, 3 to 6, 3 to 7, and then stays. Once one side reaches 0 or TopLevel, the steps all go to the
// other side.
class LevelWindow {
public:
    // A scale of 0 or less, such as Unlimited, opens the whole range from 0 to TopLevel.
    LevelWindow(int testLevel, int maxScale)
        : m_floor(maxScale > 0 ? std::max(testLevel - maxScale, 0) : 0),
          m_ceiling(maxScale > 0 ? std::min(testLevel + maxScale, TopLevel) : TopLevel),
          m_min(testLevel),
          m_max(testLevel),
          m_goesUp(testLevel < 1) {}

    bool holds(const CourseInfo& course) const { return course.courseLevel >= m_min && course.courseLevel <= m_max; }

    void widen() {
        if (m_goesUp) {
            m_max = std::min(m_max + 1, m_ceiling);
            m_goesUp = m_min < 1;
        } else {
            m_min = std::max(m_min - 1, m_floor);
            m_goesUp = m_max < TopLevel;
        }
    }

private:
    int m_floor;
    int m_ceiling;
    int m_min;
    int m_max;
    bool m_goesUp;
};

/// Offers `collect` the courses of an ever wider window, until `result` is large enough.
template <class Entry>
QList<Entry> search(LevelWindow window, const QList<CourseInfoPtr>& courses, int amount, const auto& collect) {
    QList<Entry> result;
    for (int pass = 0; pass < MostPasses; ++pass, window.widen()) {
        for (const CourseInfoPtr& course : courses) {
            if (window.holds(*course))
                collect(result, course);
        }
        // Checked only after a full pass, so that courses of one level are not cut off by their
        // place in the list. The result may exceed the amount, or fall short of it when the passes
        // run out.
        if (result.size() >= amount)
            break;
    }
    return result;
}

/// A course walks all of its categories: it takes each one that is free, as long as it stands for no other yet, and
/// each one that a later-numbered course of its own level holds.
void place(QList<Pick>& picks, const CourseInfoPtr& course) {
    for (const QString& category : std::as_const(course->courseCategory)) {
        const auto holder = std::ranges::find(picks, category, &Pick::category);
        if (holder == picks.end()) {
            if (std::ranges::count(picks, course, &Pick::course) == 0)
                picks.append({category, course});
        } else if (holder->course->courseLevel == course->courseLevel &&
                   course->contentsType < holder->course->contentsType) {
            // Taking over does not ask whether the course already has a category, which is how one
            // course comes to hold several. Holders of another level stay, so a nearer find is not
            // displaced by a later, wider pass.
            holder->course = course;
        }
    }
}

} // namespace

QList<CourseInfoPtr> GetDifficultyRecommandCourses(int testLevel, const QList<CourseInfoPtr>& courseList, int amount,
                                                   int maxScale) {
    auto courses =
        search<CourseInfoPtr>({testLevel, maxScale}, courseList, amount, [](auto& found, const auto& course) {
            if (std::ranges::none_of(
                    found, [&course](const CourseInfoPtr& each) { return each->contentsType == course->contentsType; }))
                found.append(course);
        });
    // The search finds 5, 4, 6 around level 5; the sort makes that 5, 6, 4, because at equal
    // distance false, for not being below, comes before true. Courses of the same level keep their
    // order.
    std::ranges::stable_sort(courses, {}, [testLevel](const CourseInfoPtr& course) {
        return std::pair(std::abs(course->courseLevel - testLevel), course->courseLevel < testLevel);
    });
    return courses;
}

QList<Pick> GetInterestRecommandCourses(const QStringList& interests, int testLevel,
                                        const QList<CourseInfoPtr>& courseList, int amount, int maxScale) {
    return search<Pick>({testLevel, maxScale}, courseList, amount, [&interests](auto& picks, const auto& course) {
        // An interest only admits the course; place() then files it under any of its categories,
        // including ones the learner did not name. Without interests nothing is admitted.
        if (course->contentsType != ContentsType::None && hasAnyCategory(*course, interests))
            place(picks, course);
    });
}

bool hasAnyCategory(const CourseInfo& course, const QStringList& categories) {
    return std::ranges::any_of(categories,
                               [&course](const QString& key) { return course.courseCategory.contains(key); });
}

QStringList categoriesToOffer(const QList<CourseInfoPtr>& courses, int most) {
    QStringList keys;
    for (const CourseInfoPtr& course : courses) {
        for (const QString& key : std::as_const(course->courseCategory)) {
            // Courses with the categories A B, B C and A give A B, then B A C, then A B C; a cut
            // to two keeps A and B.
            if (keys.removeOne(key))
                keys.prepend(key);
            else
                keys.append(key);
        }
    }
    keys = keys.mid(0, most);
    // Shuffled after the cut, as shuffling before it would drop shared categories at random.
    Random::shuffle(keys);
    return keys;
}

} // namespace RecommendCourse
