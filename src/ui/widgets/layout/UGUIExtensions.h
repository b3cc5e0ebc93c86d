#pragma once

#include <QColor>
#include <QObject>
#include <QRectF>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

Q_MOC_INCLUDE(<QQuickItem>)
class QQuickItem;

/// Layout and scrolling services for views. A `view` is a Flickable or a ListView; a missing item is ignored.
class UGUIExtensions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    /// Lays the item and all inside it out now, not before the next frame is drawn.
    Q_INVOKABLE static void ForceRebuildLayoutImmediate(QQuickItem* item);
    /// Insets the item in its parent.
    Q_INVOKABLE static void SetRect(QQuickItem* item, qreal left, qreal bottom, qreal right, qreal top);
    Q_INVOKABLE static QColor Alpha(QColor color, float alpha);

    /// Scrolls by the least that brings the whole child into view, with `padding` to spare.
    Q_INVOKABLE static void JumpToTarget(QQuickItem* view, QQuickItem* child, qreal padding = 0);
    /// Scrolls until the item's centre lies `margin` below the view's, or as near as the content allows.
    Q_INVOKABLE static void ScrollToCenter(QQuickItem* view, QQuickItem* item, qreal margin = 0);
    /// The share of the view's whole travel that a distance is, along axis 0 (x) or 1 (y).
    Q_INVOKABLE static qreal NormalizeScrollDistance(QQuickItem* view, int axis, qreal distance);
    Q_INVOKABLE static QRectF TransformBoundsTo(QQuickItem* source, QQuickItem* target);

    /// Whether the item is `outer` or lies inside it; a missing one lies nowhere.
    Q_INVOKABLE static bool IsInside(QQuickItem* item, QQuickItem* outer);
    /// Where the cursor of a text field, of one line or several, lies in the field; nothing for any other item.
    Q_INVOKABLE static QVariant CursorRectangle(QQuickItem* item);

    Q_INVOKABLE static int ChildCountActive(QQuickItem* item);
    Q_INVOKABLE static int GetSiblingIndexActive(QQuickItem* item);
};
