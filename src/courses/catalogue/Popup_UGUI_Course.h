#pragma once

#include "courses/catalogue/CourseActions.h"
#include "courses/catalogue/CourseRows.h"
#include "courses/catalogue/CourseSortControl.h"
#include "courses/catalogue/FilteringControl.h"
#include "ui/popup/PopupBase.h"

class CourseItem;

/// The catalogue outside Korea: a page of basic courses and one of challenges, sorted and filtered together.
class Popup_UGUI_Course : public PopupBaseImpl, public SingletonPopupBase<Popup_UGUI_Course> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CourseRows* basicCourses READ basicCourses CONSTANT)
    Q_PROPERTY(CourseRows* challengeCourses READ challengeCourses CONSTANT)
    Q_PROPERTY(CourseSortControl* sorting READ sorting CONSTANT)
    Q_PROPERTY(bool hasChallengeTab MEMBER m_hasChallengeTab NOTIFY changed)
    Q_PROPERTY(bool showsChallenges MEMBER m_showsChallenges NOTIFY changed)
public:
    /// As many cells as the screen shows at once. Blanks that no course fills are taken away as it opens, which costs
    /// that frame their deletion.
    static constexpr int BlankRows = 4;

    /// Opens it once the server has listed its courses.
    static void Create();

    void Init(const CourseActions::ServiceList& data);
    Q_INVOKABLE void OnToggleTab(bool isChallenge);
    Q_INVOKABLE void OnClickFilter();
    /// Finds the learner's level, then lists the courses again by it.
    Q_INVOKABLE void OnClickLevelTest();
    /// Those of the page that shows.
    void CloseAllItemDetail();

    CourseRows* basicCourses() { return &m_basic; }
    CourseRows* challengeCourses() { return &m_challenges; }
    CourseSortControl* sorting() { return &m_sorting; }
    FilteringControl& filtering() { return m_filtering; }

signals:
    void changed();

private:
    /// A catalogue made ahead stands with blank cells among the basic courses, where it opens, which it only fills.
    void prepareSpare() override;
    void InitInstance() override;
    void OnDestroy() override;
    void OnChangeFiltering();
    void choose(ContentsType course);

    FilteringControl m_filtering;
    CourseSortControl m_sorting;
    QList<CourseItem*> m_items;
    CourseRows m_basic;
    CourseRows m_challenges;
    bool m_hasChallengeTab = false;
    bool m_showsChallenges = false;
    bool m_holdsBlanks = false; ///< The basic courses' cells stand blank, for the first list to fill.
};
