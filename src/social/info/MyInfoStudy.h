#pragma once

#include "core/LatestAnswer.h"
#include "courses/catalogue/CourseRows.h"
#include "protocol/Common.h"

class CourseListItem;

/// The study tab of a profile: one cell for each course that its learner has studied, with how far they are. Korea
/// has the row cells of the started courses, the other countries the large cells of the catalogue. One cell's detail
/// is open at most.
class MyInfoStudy : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the user-info popup makes it")
    Q_PROPERTY(CourseRows* rows READ rows CONSTANT)
    Q_PROPERTY(bool rowCells READ rowCells CONSTANT)
    Q_PROPERTY(bool loading MEMBER m_isLoading NOTIFY changed)
public:
    explicit MyInfoStudy(QObject* parent);
    ~MyInfoStudy() override;

    void Init(bool isMe, const QByteArray& userGUID);
    /// Shows an answer's courses.
    void LoadData(const QList<ContentsInfoPtr>& courses);
    void CloseAllItemDetail();

    CourseRows* rows() { return &m_rows; }
    /// Whether it shows the row cells.
    static bool rowCells();

signals:
    void changed();

private:
    CourseListItem* makeCell(const ContentsInfo& course);
    void dropCells();

    QList<CourseListItem*> m_items;
    /// Only the answer of the last visit is shown.
    LatestAnswer m_visits;
    CourseRows m_rows;
    bool m_isMe = false;
    bool m_isLoading = false;
};
