#pragma once

#include "core/Callback.h"
#include "tables/CourseInfo.h"

#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

class CourseListItem;

/// One row of the Korean catalogue: a title, some courses in one arrangement, or both.
class CourseListGroup : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Lists make their groups")
    Q_PROPERTY(Kind kind MEMBER m_kind CONSTANT)
    Q_PROPERTY(QString title MEMBER m_title CONSTANT)
    Q_PROPERTY(QVariantList items MEMBER m_items NOTIFY changed)
    /// How far its shelf is scrolled. It is kept here because the row's view is reused.
    Q_PROPERTY(qreal scrollPosition MEMBER m_scrollPosition NOTIFY scrolled)
public:
    enum class Kind { Header, Featured, Grid, NewShelf, InProgressShelf, Course };
    Q_ENUM(Kind)

    CourseListGroup(Kind kind, QString title, Callback<CourseListItem*> onClick, QObject* parent);

    /// In a row of the kind Course, a started course is moved to at once, without `onClick`.
    void Init(const QList<CourseInfoPtr>& courseInfos);
    Q_INVOKABLE void OnClickDetail() { emit detailWanted(); }

signals:
    void changed();
    void scrolled();
    void detailWanted();

private:
    Kind m_kind;
    QString m_title;
    Callback<CourseListItem*> m_onClick;
    QVariantList m_items;
    qreal m_scrollPosition = 0;
};
