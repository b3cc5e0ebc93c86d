/*
 * Walks the item tree of the first QQuickWindow that the application lists, depth first and from
 * front to back, and gives the first item that a predicate accepts. find() matches object names,
 * while itemAt() and itemsAt() match items that take touches under a point. They share topmost(),
 * which passes over a hidden item together with everything inside it.
 */
#include "tutorial/runtime/GuideFinder.h"

#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>

#include <algorithm>
#include <functional>

namespace {

/// Children in the order in which they are drawn, topmost last.
QList<QQuickItem*> drawnChildren(const QQuickItem* item) {
    QList<QQuickItem*> children = item->childItems();
    // Equal z keeps the order of childItems(), hence the stable sort: children A, B, C with z 0,
    // 1, 0 come out as A, C, B, and topmost() tries them as B, C, A.
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    return children;
}

QQuickItem* topmost(QQuickItem* item, const std::function<bool(QQuickItem*)>& matches) {
    // The scene, left undrawn under a page that hides it whole, is there all the same, only covered.
    if (!item->isVisible() || (item->opacity() <= 0 && !item->property("undrawn").toBool()))
        return nullptr;
    const QList<QQuickItem*> children = drawnChildren(item);
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (QQuickItem* found = topmost(*child, matches))
            return found;
    }
    return matches(item) ? item : nullptr;
}

QQuickItem* topmost(const std::function<bool(QQuickItem*)>& matches) {
    QQuickItem* top = GuideFinder::root();
    return top ? topmost(top, matches) : nullptr;
}

bool takesTouchAt(const QQuickItem* top, QQuickItem* item, QPointF point) {
    const bool takesTouches = item->acceptedMouseButtons() != Qt::NoButton || item->acceptTouchEvents();
    // The point is in the coordinates of top, so it is mapped into the item's own before the test;
    // top itself never counts.
    return item != top && item->isEnabled() && takesTouches && item->contains(item->mapFromItem(top, point));
}

} // namespace

namespace GuideFinder {

QQuickItem* root() {
    for (QWindow* window : QGuiApplication::topLevelWindows()) {
        if (auto* quick = qobject_cast<QQuickWindow*>(window))
            return quick->contentItem();
    }
    return nullptr;
}

QQuickItem* find(const QString& name) {
    // Splits at the last slash and recurses for the rest: "A/B/C" looks for C within what
    // find("A/B") gives. Only that one match is searched, so a C inside another, lower B is not
    // found.
    const qsizetype slash = name.lastIndexOf('/');
    if (slash < 0)
        return topmost([&name](QQuickItem* item) { return item->objectName() == name; });
    QQuickItem* within = find(name.left(slash));
    const QString inner = name.mid(slash + 1);
    return within ? topmost(within, [&inner](QQuickItem* item) { return item->objectName() == inner; }) : nullptr;
}

QQuickItem* itemAt(QPointF point) {
    QQuickItem* top = root();
    if (!top)
        return nullptr;
    return topmost(top, [top, point](QQuickItem* item) { return takesTouchAt(top, item, point); });
}

QList<QQuickItem*> itemsAt(QPointF point) {
    QList<QQuickItem*> found;
    QQuickItem* top = root();
    if (!top)
        return found;
    // Gathers them all on the way, and matches none, so that the walk goes through every item.
    topmost(top, [top, point, &found](QQuickItem* item) {
        if (takesTouchAt(top, item, point))
            found.append(item);
        return false;
    });
    return found;
}

} // namespace GuideFinder
