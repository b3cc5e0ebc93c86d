/*
 * Measures, places and scrolls items for views. The scrolling methods map an item's bounds into
 * the view's coordinates, turn them into a distance and leave it to scrollBy() to stop at the
 * content's ends.
 */
#include "ui/widgets/layout/UGUIExtensions.h"

#include <QQuickItem>

namespace {

// A property that the item does not have reads as 0.
qreal number(const QQuickItem* item, const char* property) {
    return item->property(property).toReal();
}

void scrollBy(QQuickItem* view, qreal distance) {
    // A ListView may move its origin away from 0, so both ends are measured from it.
    const qreal origin = number(view, "originY");
    const qreal first = origin - number(view, "topMargin");
    const qreal last = origin + number(view, "contentHeight") + number(view, "bottomMargin") - view->height();
    // Content that fits stays where it is, and std::clamp needs its bounds in order. With an
    // origin of 0, no margins, 1000 of content and a height of 400, the range is 0 to 600: from
    // 550, a distance of 100 stops at 600.
    if (last > first)
        view->setProperty("contentY", std::clamp(number(view, "contentY") + distance, first, last));
}

} // namespace

void UGUIExtensions::ForceRebuildLayoutImmediate(QQuickItem* item) {
    if (!item)
        return;
    item->ensurePolished();                                 // Gives the children their room...
    const QList<QQuickItem*> children = item->childItems(); // const, so that the loop does not copy it
    for (QQuickItem* child : children) {
        if (child->isVisible())
            ForceRebuildLayoutImmediate(child);
    }
    item->ensurePolished(); // ...and takes in the sizes that they came to.
}

void UGUIExtensions::SetRect(QQuickItem* item, qreal left, qreal bottom, qreal right, qreal top) {
    if (!item || !item->parentItem())
        return;
    item->setPosition({left, top});
    // In a parent of 100 by 80, insets of left 10, bottom 5, right 20 and top 15 leave 70 by 60.
    // The size is worked out once and does not follow the parent later.
    item->setSize(item->parentItem()->size().shrunkBy({left, top, right, bottom}));
}

QColor UGUIExtensions::Alpha(QColor color, float alpha) {
    color.setAlphaF(alpha);
    return color;
}

void UGUIExtensions::JumpToTarget(QQuickItem* view, QQuickItem* child, qreal padding) {
    if (!view || !child)
        return;
    const QRectF bounds = TransformBoundsTo(child, view);
    // In a view 400 high with a padding of 10, a child from 380 to 450 scrolls it by 450 - 400 +
    // 10 = 60.
    if (bounds.top() < padding)
        scrollBy(view, bounds.top() - padding);
    else if (bounds.bottom() > view->height() - padding)
        scrollBy(view, bounds.bottom() - view->height() + padding);
}

void UGUIExtensions::ScrollToCenter(QQuickItem* view, QQuickItem* item, qreal margin) {
    if (view && item)
        scrollBy(view, TransformBoundsTo(item, view).center().y() - view->height() / 2 - margin);
}

qreal UGUIExtensions::NormalizeScrollDistance(QQuickItem* view, int axis, qreal distance) {
    if (!view)
        return 0;
    const qreal travel =
        axis == 0 ? number(view, "contentWidth") - view->width() : number(view, "contentHeight") - view->height();
    // Content that fits has no travel to divide by.
    return travel > 0 ? distance / travel : 0;
}

QRectF UGUIExtensions::TransformBoundsTo(QQuickItem* source, QQuickItem* target) {
    return source ? source->mapRectToItem(target, QRectF({}, source->size())) : QRectF();
}

bool UGUIExtensions::IsInside(QQuickItem* item, QQuickItem* outer) {
    return item && outer && (item == outer || outer->isAncestorOf(item));
}

QVariant UGUIExtensions::CursorRectangle(QQuickItem* item) {
    if (!item || !(item->inherits("QQuickTextInput") || item->inherits("QQuickTextEdit")))
        return {};
    return item->property("cursorRectangle");
}

int UGUIExtensions::ChildCountActive(QQuickItem* item) {
    return item ? int(std::ranges::count_if(item->childItems(), &QQuickItem::isVisible)) : 0;
}

int UGUIExtensions::GetSiblingIndexActive(QQuickItem* item) {
    if (!item || !item->parentItem())
        return 0;
    const QList<QQuickItem*> siblings = item->parentItem()->childItems();
    // A hidden item is not looked for, so it gets the count of all visible siblings: with A and C
    // visible and B hidden between them, C gets 1 and B gets 2.
    const auto end = item->isVisible() ? std::ranges::find(siblings, item) : siblings.end();
    return int(std::ranges::count_if(siblings.begin(), end, &QQuickItem::isVisible));
}
