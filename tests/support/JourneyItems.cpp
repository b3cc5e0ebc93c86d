#include "support/JourneyItems.h"

#include <QQmlContext>
#include <QQuickItem>
#include <QTextDocumentFragment>

namespace {

constexpr int RichTextFormat = Qt::RichText;
constexpr int StyledTextFormat = 4;

/// The row of a list that the item was made for: its own `index`, or that of the model's entry that it was made in.
QVariant rowIndex(const QQuickItem* item) {
    if (QVariant index = item->property("index"); index.isValid())
        return index;
    const QQmlContext* context = qmlContext(item);
    return context && context->contextObject() ? context->contextObject()->property("index") : QVariant();
}

QList<QQuickItem*> childrenAsDrawn(const QQuickItem* item) {
    QList<QQuickItem*> children = item->childItems();
    std::ranges::stable_sort(children, {}, &QQuickItem::z);
    return children;
}

/// Visits the visible items below `parent`, each before those inside it, until `visit` says true. In drawn order, or
/// in the order of the tree when the order does not matter, which spares the sorting.
bool visitVisible(const QQuickItem* parent, const std::function<bool(QQuickItem*)>& visit, bool asDrawn) {
    // A list keeps its spare rows as visible children, and only leaves them undrawn; and a row that it makes ahead,
    // below the fold, is its child while it is still being made, before the list takes it as that row.
    QQuickItem* list = parent->parentItem();
    const bool holdsRows = list && list->inherits("QQuickItemView");
    // Const, or the loop would copy the list that the item shares.
    const QList<QQuickItem*> children = asDrawn ? childrenAsDrawn(parent) : parent->childItems();
    for (QQuickItem* child : children) {
        // Under a page that hides it whole the scene is left undrawn, but it stands there as before, only covered.
        if (!child->isVisible() || (child->opacity() == 0 && !child->property("undrawn").toBool()))
            continue;
        if (const QVariant index = holdsRows ? rowIndex(child) : QVariant(); index.isValid()) {
            QQuickItem* row = nullptr;
            QMetaObject::invokeMethod(list, "itemAtIndex", Q_RETURN_ARG(QQuickItem*, row), Q_ARG(int, index.toInt()));
            if (row != child)
                continue;
        }
        if (visit(child) || visitVisible(child, visit, asDrawn))
            return true;
    }
    return false;
}

/// The topmost item that takes a touch at a point of the window.
QQuickItem* receiverAt(QQuickItem* item, QPointF point) {
    const bool isInside = item->contains(item->mapFromScene(point));
    if (!item->isVisible() || !item->isEnabled() || (item->clip() && !isInside))
        return nullptr;
    const QList<QQuickItem*> children = childrenAsDrawn(item);
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (QQuickItem* receiver = receiverAt(*child, point))
            return receiver;
    }
    // Texts claim the mouse for their links, but pass other touches on.
    const bool takesTouches = item->acceptedMouseButtons() != Qt::NoButton && !item->inherits("QQuickText");
    return isInside && takesTouches ? item : nullptr;
}

QString describe(const QQuickItem* item) {
    QString path = item->metaObject()->className();
    for (; item; item = item->parentItem()) {
        if (!item->objectName().isEmpty())
            path.prepend(item->objectName() + '/');
    }
    return path;
}

void scrollAxis(QQuickItem* flickable, const char* content, qreal position, qreal extent) {
    if (position >= 0 && position < extent)
        return;
    flickable->setProperty(content, flickable->property(content).toReal() + position - extent / 2);
    QMetaObject::invokeMethod(flickable, "returnToBounds");
}

} // namespace

QList<QQuickItem*> JourneyItems::visibleItems(const QQuickItem* root) {
    QList<QQuickItem*> items;
    visitVisible(
        root,
        [&](QQuickItem* item) {
            items.append(item);
            return false;
        },
        true);
    return items;
}

QQuickItem* JourneyItems::shownIn(const QQuickItem* root, const QString& name) {
    QQuickItem* found = nullptr;
    visitVisible(
        root,
        [&](QQuickItem* item) {
            if (item->objectName() == name)
                found = item;
            return found != nullptr;
        },
        false);
    return found;
}

bool JourneyItems::anyVisible(const QQuickItem* root, const std::function<bool(const QQuickItem*)>& test) {
    return visitVisible(root, test, false);
}

QString JourneyItems::drawnText(const QQuickItem* item) {
    if (item->inherits("QQuickTextInput"))
        return item->property("displayText").toString();
    if (!item->inherits("QQuickText") && !item->inherits("QQuickTextEdit"))
        return {};
    // Word joiners, which keep words whole, draw nothing.
    const QString text = item->property("text").toString().remove(QChar(0x2060));
    const int format = item->property("textFormat").toInt();
    const bool hasMarkup = format == RichTextFormat || format == StyledTextFormat;
    return hasMarkup ? QTextDocumentFragment::fromHtml(text).toPlainText() : text;
}

QQuickItem* JourneyItems::viewOf(QQuickItem* item, const QQuickItem* stage) {
    while (item && item->parentItem() && item->parentItem()->parentItem() != stage)
        item = item->parentItem();
    return item;
}

bool JourneyItems::isWhollyInView(const QQuickItem* list, const QQuickItem* item) {
    const QRectF box = item->mapRectToItem(list, item->boundingRect());
    return box.top() >= -1 && box.bottom() <= list->height() + 1;
}

QPointF JourneyItems::windowCentre(const QQuickItem* item) {
    return item->mapToScene(QPointF(item->width() / 2, item->height() / 2));
}

QString JourneyItems::obstacle(QQuickItem* item, QQuickItem* stage) {
    const QPointF point = windowCentre(item);
    if (!item->isEnabled())
        return "it is disabled";
    if (!stage->contains(stage->mapFromScene(point)))
        return "it lies off the screen";
    for (const QQuickItem* outer = item->parentItem(); outer; outer = outer->parentItem()) {
        if (outer->inherits("QQuickFlickable") && outer->clip() && !outer->contains(outer->mapFromScene(point)))
            return "it is scrolled out of sight";
    }
    QQuickItem* receiver = receiverAt(stage, point);
    if (!receiver)
        return "nothing there takes touches";
    if (receiver == item || item->isAncestorOf(receiver) || receiver->isAncestorOf(item))
        return {};

    // A touch area often lies over its siblings, but one that spans a whole view is an overlay.
    const QQuickItem* group = receiver->parentItem();
    const QQuickItem* view = viewOf(item, stage);
    if (group->isAncestorOf(item) && view->isAncestorOf(group) && receiver->size() != view->size())
        return {};
    return "the touch would go to " + describe(receiver);
}

void JourneyItems::scrollFromUnderBars(QQuickItem* item, QQuickItem* stage) {
    const QQuickItem* receiver = receiverAt(stage, windowCentre(item));
    const QQuickItem* view = viewOf(item, stage);
    // A popup, or a cover over the whole screen such as a guide's mask, is waited out instead.
    if (!receiver || !view->isAncestorOf(receiver) || receiver->size() == view->size())
        return;
    for (QQuickItem* outer = item->parentItem(); outer; outer = outer->parentItem()) {
        if (!outer->inherits("QQuickFlickable") || !outer->property("interactive").toBool())
            continue;
        if (outer->isAncestorOf(receiver))
            return;
        const qreal middle = outer->mapFromScene(windowCentre(item)).y();
        outer->setProperty("contentY", outer->property("contentY").toReal() + middle - outer->height() / 2);
        QMetaObject::invokeMethod(outer, "returnToBounds");
        return;
    }
}

void JourneyItems::scrollTo(const QQuickItem* item) {
    for (QQuickItem* outer = item->parentItem(); outer; outer = outer->parentItem()) {
        if (!outer->inherits("QQuickFlickable") || !outer->property("interactive").toBool())
            continue;
        const QPointF centre = outer->mapFromScene(windowCentre(item));
        scrollAxis(outer, "contentX", centre.x(), outer->width());
        scrollAxis(outer, "contentY", centre.y(), outer->height());
    }
}
