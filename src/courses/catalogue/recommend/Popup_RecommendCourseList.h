#pragma once

#include "courses/catalogue/CourseActions.h"
#include "courses/catalogue/CourseRows.h"
#include "courses/catalogue/cells/CourseListDetail.h"
#include "ui/popup/PopupBase.h"

/// Courses that the learner has not started and may like, by interest and by level.
class Popup_RecommendCourseList : public PopupBaseImpl, public SingletonPopupBase<Popup_RecommendCourseList> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(CourseRows* groups READ groups CONSTANT)
    Q_PROPERTY(CourseListDetail* courseDetail READ courseDetail CONSTANT)
public:
    /// Opens it once the server has listed its courses.
    static void Create();

    void Init(const CourseActions::ServiceList& ack);

    CourseRows* groups() { return &m_groups; }
    CourseListDetail* courseDetail() { return &m_detail; }

private:
    void InitInstance() override;
    void OnDestroy() override;

    CourseRows m_groups;
    CourseListDetail m_detail;
};
