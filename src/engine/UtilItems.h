#pragma once

#include "engine/Routine.h"

#include <QImage>

class QQuickItem;

// For the few items that code places itself; a view's own items follow their bindings. A missing item is ignored.

namespace UtilEngine {

/// Gives `child` a new parent and owner. Its position, rotation and scale now count within that parent.
void AttachTransform(QQuickItem* child, QQuickItem* parent);
void InitTransform(QQuickItem* t);
/// Makes the view of that name in a place.
QQuickItem* Instantiate(const QString& view, QQuickItem* parent, QPointF position, qreal rotation);
void SetActiveRecursivelyWithDelay(QQuickItem* gameObject, bool state, double delayTime);

} // namespace UtilEngine

namespace UtilGUI {

void SetLocalPosition(QQuickItem* obj, qreal x, qreal y, qreal z);
void AddLocalPosition(QQuickItem* obj, qreal x, qreal y, qreal z);
qreal GetLocalScale(const QQuickItem* obj);
void SetLocalScale(QQuickItem* obj, qreal scale);

void SetActiveRecursively(QQuickItem* obj, bool use);
Routine IEnumeratorActiveRecursively(QQuickItem* obj, bool active, double delayTime);

/// These act on a touch area: whether it takes touches, how large it is, and where its centre lies in its parent.
void SetBoxCollider(QQuickItem* obj, bool use);
void SetBoxColliderSize(QQuickItem* obj, QSizeF size);
void SetBoxColliderCenter(QQuickItem* obj, QPointF center);

/// Turns a picture grey in place, and keeps its transparency.
QImage& SetGrayTexture(QImage& srcTex);

} // namespace UtilGUI
