#pragma once

#include <QList>
#include <QPointF>

#include <functional>

class QQuickItem;

/// How the journey driver sees the tree of items.
namespace JourneyItems {

/// The visible items below `root`, in the order in which they are drawn.
QList<QQuickItem*> visibleItems(const QQuickItem* root);
/// The first of them with that object name, or null. Unlike QObject::findChild it sees the items that a repeater
/// made, which are not the QObject children of the item that shows them.
QQuickItem* shownIn(const QQuickItem* root, const QString& name);
/// Whether one of them passes the test; quicker than looking through the list.
bool anyVisible(const QQuickItem* root, const std::function<bool(const QQuickItem*)>& test);

/// The text that an item draws itself, without markup.
QString drawnText(const QQuickItem* item);

/// The scene's or popup's view that holds the item.
QQuickItem* viewOf(QQuickItem* item, const QQuickItem* stage);

QPointF windowCentre(const QQuickItem* item);

/// Why a touch in the middle of the item would not reach it; empty if it would.
QString obstacle(QQuickItem* item, QQuickItem* stage);

/// Whether the item lies wholly within the list's view, give or take a pixel of rounding.
bool isWhollyInView(const QQuickItem* list, const QQuickItem* item);

/// Scrolls the lists around the item until its middle is in view.
void scrollTo(const QQuickItem* item);
/// Scrolls the item's list to bring it to the list's middle if a bar of its own screen lies over it, as home's top
/// bar over the building's upper rooms on a tall phone.
void scrollFromUnderBars(QQuickItem* item, QQuickItem* stage);

} // namespace JourneyItems
