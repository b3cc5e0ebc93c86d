#pragma once

#include "content/tables/CourseSort.h"
#include "courses/catalogue/CourseActions.h"
#include "courses/catalogue/CourseRows.h"
#include "courses/catalogue/cells/CourseListDetail.h"
#include "courses/catalogue/list/CourseListPlan.h"
#include "ui/popup/PopupBase.h"

/// The catalogue in Korea: suggestions by interest, new and started courses, then all of them; or one category.
class Popup_CourseList : public PopupBaseImpl, public SingletonPopupBase<Popup_CourseList> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CourseRows* rows READ rows CONSTANT)
    Q_PROPERTY(CourseListDetail* courseDetail READ courseDetail CONSTANT)
    Q_PROPERTY(bool categoryView MEMBER m_IsCategoryView NOTIFY changed)
    Q_PROPERTY(int gridColumns READ gridColumns NOTIFY changed)
public:
    /// Opens it once the server has listed its courses. A learner without interests is asked for some first.
    static void Create();

    /// Builds the main view the first time, and shows it from its top.
    void Init(const CourseActions::ServiceList& ack);
    void SetCategory(const QString& category);
    QList<CourseInfoPtr> GetInprogressCourseInfos(CourseSortingType sort, CourseSort::CourseType type) const;
    /// Rearranges the shelf of started courses.
    void SetInprogress(CourseSortingType sort, CourseSort::CourseType type);
    /// Returns to the top, if SetInprogress() has changed the list.
    void Reload();
    Q_INVOKABLE void OnClickCategories();
    /// Finds the learner's level, then lists the courses again by it.
    Q_INVOKABLE void OnClickLevelTest();

    CourseRows* rows() { return &m_rows; }
    CourseListDetail* courseDetail() { return &m_detail; }
    int gridColumns() const { return m_plan.config.interestGridColumnCount; }
    Q_INVOKABLE qreal gridCell(qreal listWidth, qreal leftPadding, qreal rightPadding, qreal spacing) const {
        return m_plan.CalculateGridSize(listWidth, leftPadding, rightPadding, spacing).cell;
    }
    Q_INVOKABLE int gridPadding(qreal listWidth, qreal leftPadding, qreal rightPadding, qreal spacing) const {
        return m_plan.CalculateGridSize(listWidth, leftPadding, rightPadding, spacing).padding;
    }

signals:
    void changed();

private:
    void InitInstance() override;
    QList<CourseListGroup*> makeRows(const QList<CourseListPlan::Item>& items);
    QList<CourseInfoPtr> startedCourses() const;
    void showMainView();

    CourseListPlan m_plan;
    QList<CourseListGroup*> m_Data;
    CourseListGroup* m_inProgress = nullptr;
    CourseRows m_rows;
    CourseListDetail m_detail;
    bool m_IsCategoryView = false;
    bool m_NeedReload = false;
};
