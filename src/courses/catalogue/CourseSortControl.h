#pragma once

#include "content/tables/CourseSort.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The sort button of a list of courses. It starts from the order that the device remembers.
class CourseSortControl : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString labelKey READ labelKey NOTIFY changed)
    Q_PROPERTY(bool descending READ isDescending NOTIFY changed)
public:
    /// Whether the two orders by progress have a label each, or share one and differ by their arrow.
    enum class ProgressLabels { Separate, Shared };

    explicit CourseSortControl(ProgressLabels labels = ProgressLabels::Separate) : m_progressLabels(labels) {}

    Q_INVOKABLE void OnClickSort();
    void store() const { CourseSort::SetCourseSortingType(m_type); }

    template <class Cell>
    void sort(QList<Cell*>& cells) const {
        std::ranges::stable_sort(
            cells, [this](const Cell* x, const Cell* y) { return CourseSort::Sort(m_type, *x->Info, *y->Info) < 0; });
    }

    CourseSortingType type() const { return m_type; }
    QString labelKey() const;
    bool isDescending() const;

signals:
    void changed();

private:
    ProgressLabels m_progressLabels;
    CourseSortingType m_type = CourseSort::GetCourseSortingType();
};
