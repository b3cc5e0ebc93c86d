/*
 * Builds a row's items from its courses and routes each tap, either straight to the course or to
 * the row's callback.
 */
#include "courses/catalogue/cells/CourseListGroup.h"

#include "courses/catalogue/cells/CourseListItem.h"

CourseListGroup::CourseListGroup(Kind kind, QString title, Callback<CourseListItem*> onClick, QObject* parent)
    : QObject(parent), m_kind(kind), m_title(std::move(title)), m_onClick(std::move(onClick)) {}

void CourseListGroup::Init(const QList<CourseInfoPtr>& courseInfos) {
    m_items.clear();
    for (const CourseInfoPtr& course : courseInfos) {
        auto* item = new CourseListItem(course, this);
        item->Init();
        connect(item, &CourseListItem::chosen, this, [this, item] {
            // A started course in another kind of row, such as the in-progress shelf, still goes
            // to the callback.
            if (m_kind == Kind::Course && item->isStarted())
                item->OnClickMove();
            else
                m_onClick(item);
        });
        m_items.append(QVariant::fromValue(item));
    }
    emit changed();
}
