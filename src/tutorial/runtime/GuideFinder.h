#pragma once

#include <QList>
#include <QPointF>
#include <QString>

class QQuickItem;

/// Finds what the game shows, for the guides: the topmost visible item of a name, or under a point.
namespace GuideFinder {

/// By `objectName`; "Popup_Notice/bt_Ok" is a bt_Ok inside a Popup_Notice.
QQuickItem* find(const QString& name);
/// The topmost visible item that takes touches at a point of the window's content.
QQuickItem* itemAt(QPointF point);
/// Every visible item that takes touches at a point, also those that others cover; topmost first.
QList<QQuickItem*> itemsAt(QPointF point);
/// The item that holds everything drawn, or null when nothing is.
QQuickItem* root();

} // namespace GuideFinder
