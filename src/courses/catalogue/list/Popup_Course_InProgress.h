/*
 * Declares a popup that shows a chosen part of a fixed set of courses, and the port that starts a
 * guide to it. Init() sets the courses; kind, order and filter then only decide what the rows show
 * of them. The port's own start() gives false, which leaves the guide marked as not yet shown.
 */
#pragma once

#include "core/Port.h"
#include "courses/catalogue/CourseRows.h"
#include "courses/catalogue/CourseSortControl.h"
#include "courses/catalogue/FilteringControl.h"
#include "ui/popup/PopupBase.h"

class CourseListItem;

/// The guide to the list of started courses.
class InProgressGuide : public Port<InProgressGuide> {
public:
    /// Whether it has started.
    virtual bool start() { return false; }
};

/// The courses that the learner has started, by kind, order and level.
class Popup_Course_InProgress : public PopupBaseImpl, public SingletonPopupBase<Popup_Course_InProgress> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CourseRows* rows READ rows CONSTANT)
    Q_PROPERTY(CourseSortControl* sorting READ sorting CONSTANT)
    /// A CourseSort::CourseType.
    Q_PROPERTY(int courseType READ courseType NOTIFY changed)
public:
    static void Create(const QList<CourseInfoPtr>& infos);
    static bool isOfType(const CourseInfo& course, CourseSort::CourseType type);

    void Init(const QList<CourseInfoPtr>& infos);
    Q_INVOKABLE void OnClickType();
    Q_INVOKABLE void OnClickFilter();

    CourseRows* rows() { return &m_rows; }
    CourseSortControl* sorting() { return &m_sorting; }
    int courseType() const { return static_cast<int>(m_CourseType); }
    FilteringControl& filtering() { return m_filtering; }

signals:
    void changed();

private:
    void InitInstance() override;
    void OnDestroy() override;
    void OnChangeFiltering();
    void rearrange();

    FilteringControl m_filtering;
    CourseSortControl m_sorting{CourseSortControl::ProgressLabels::Shared};
    // Read when the popup is made and handed back to CourseSort in OnDestroy().
    CourseSort::CourseType m_CourseType = CourseSort::GetViewCourseType();
    // The full set from Init(). Filtering works on a copy, since a course removed from here could
    // not come back when the filter is loosened.
    QList<CourseListItem*> m_items;
    CourseRows m_rows;
};
