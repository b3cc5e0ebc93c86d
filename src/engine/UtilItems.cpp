/*
 * Places, scales, shows and resizes single view items from code, and turns images grey. The
 * delayed switch in UtilEngine forwards to the one in UtilGUI, and resizing ends in the centre
 * setter so that an item grows around its middle.
 */
#include "engine/UtilItems.h"

#include "core/Rounding.h"
#include "engine/Engine.h"

#include <QQuickItem>

#include <span>

namespace UtilEngine {

void AttachTransform(QQuickItem* child, QQuickItem* parent) {
    if (!child)
        return;
    // The QObject parent decides who deletes the child, the parent item where it is drawn; setting
    // one does not set the other.
    child->setParent(parent);
    child->setParentItem(parent);
}

void InitTransform(QQuickItem* t) {
    if (!t)
        return;
    t->setPosition({});
    t->setRotation(0);
    t->setScale(1);
}

QQuickItem* Instantiate(const QString& view, QQuickItem* parent, QPointF position, qreal rotation) {
    return Engine::views().create(view, parent, {{"x", position.x()}, {"y", position.y()}, {"rotation", rotation}});
}

void SetActiveRecursivelyWithDelay(QQuickItem* gameObject, bool state, double delayTime) {
    UtilGUI::IEnumeratorActiveRecursively(gameObject, state, delayTime);
}

} // namespace UtilEngine

namespace UtilGUI {

void SetLocalPosition(QQuickItem* obj, qreal x, qreal y, qreal z) {
    if (!obj)
        return;
    obj->setPosition({x, y});
    obj->setZ(z);
}

void AddLocalPosition(QQuickItem* obj, qreal x, qreal y, qreal z) {
    if (obj)
        SetLocalPosition(obj, obj->x() + x, obj->y() + y, obj->z() + z);
}

qreal GetLocalScale(const QQuickItem* obj) {
    return obj ? obj->scale() : 0;
}

void SetLocalScale(QQuickItem* obj, qreal scale) {
    if (obj)
        obj->setScale(scale);
}

void SetActiveRecursively(QQuickItem* obj, bool use) {
    if (obj)
        obj->setVisible(use);
}

// The lambda copies its values because it runs after this function has returned. A null item gives
// an empty routine.
Routine IEnumeratorActiveRecursively(QQuickItem* obj, bool active, double delayTime) {
    return obj ? after(obj, delayTime, [=] { obj->setVisible(active); }) : Routine();
}

void SetBoxCollider(QQuickItem* obj, bool use) {
    if (obj)
        obj->setEnabled(use);
}

void SetBoxColliderSize(QQuickItem* obj, QSizeF size) {
    if (!obj)
        return;
    // Taken before the resize, which keeps the top left corner and so shifts the centre. An item
    // at x 10 and 20 wide has its centre at 20; made 40 wide, it moves to x 0.
    const QPointF center = obj->position() + obj->boundingRect().center();
    obj->setSize(size);
    SetBoxColliderCenter(obj, center);
}

void SetBoxColliderCenter(QQuickItem* obj, QPointF center) {
    if (obj)
        obj->setPosition(center - obj->boundingRect().center());
}

QImage& SetGrayTexture(QImage& srcTex) {
    // The loop reads each row as 32-bit QRgb values, so the format must be settled first.
    srcTex.convertTo(QImage::Format_ARGB32);
    for (int row = 0; row < srcTex.height(); ++row) {
        for (QRgb& pixel : std::span(reinterpret_cast<QRgb*>(srcTex.scanLine(row)), srcTex.width())) {
            // The weights add up to 1, so white stays 255; pure red gives 0.299 * 255 = 76.2,
            // hence 76.
            const int grey = roundToInt(0.299 * qRed(pixel) + 0.587 * qGreen(pixel) + 0.114 * qBlue(pixel));
            pixel = qRgba(grey, grey, grey, qAlpha(pixel));
        }
    }
    return srcTex;
}

} // namespace UtilGUI
