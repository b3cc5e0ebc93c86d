#pragma once

#include "courses/catalogue/cells/CourseListItem.h"

/// The panel that presents one course over a list, and moves to it.
class CourseListDetail : public QObject {
    Q_OBJECT
    QML_ELEMENT
    /// Null while the panel is hidden.
    Q_PROPERTY(CourseListItem* item MEMBER m_item NOTIFY changed)
public:
    /// The course that the learner chose to move to.
    ContentsType SelectedContents{};

    void Init(CourseListItem* item);
    Q_INVOKABLE void OnClickClose();
    Q_INVOKABLE void OnClickMove();

signals:
    void changed();

private:
    CourseListItem* m_item = nullptr;
};
