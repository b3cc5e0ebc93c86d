/*
 * Keeps an item's implicit size at chosen values by writing them back whenever the item sets its
 * own. The setters and the item's signals all lead to hold, which does nothing until
 * componentComplete has found the item.
 */
#include "ui/kit/ImplicitSize.h"

#include <QQuickItem>

void ImplicitSize::setWidth(qreal width) {
    if (m_width == width)
        return;
    m_width = width;
    emit widthChanged();
    hold();
}

void ImplicitSize::setHeight(qreal height) {
    if (m_height == height)
        return;
    m_height = height;
    emit heightChanged();
    hold();
}

void ImplicitSize::componentComplete() {
    m_item = qobject_cast<QQuickItem*>(parent());
    if (!m_item)
        return;
    // The item sets its own again as its text or font changes: the held one is put back at once.
    connect(m_item, &QQuickItem::implicitWidthChanged, this, &ImplicitSize::hold);
    connect(m_item, &QQuickItem::implicitHeightChanged, this, &ImplicitSize::hold);
    // Looked up by name, since QQuickItem has no such signal and only some items, such as text
    // inputs, add it.
    if (m_item->metaObject()->indexOfSignal("contentSizeChanged()") >= 0) {
        connect(m_item, SIGNAL(contentSizeChanged()), this, SLOT(followContent()));
        followContent();
    }
    hold();
}

void ImplicitSize::followContent() {
    const qreal height = m_item->property("contentHeight").toReal();
    if (std::exchange(m_contentHeight, height) != height)
        emit contentHeightChanged();
}

void ImplicitSize::hold() {
    if (!m_item)
        return;
    // Writing a size sets off the signal that calls hold again; the comparison ends that round.
    if (m_width && m_item->implicitWidth() != *m_width)
        m_item->setImplicitWidth(*m_width);
    if (m_height && m_item->implicitHeight() != *m_height)
        m_item->setImplicitHeight(*m_height);
}
