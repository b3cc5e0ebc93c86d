/*
 * Paints a dimming sheet with a rectangular hole and keeps presses from what lies beneath. Play()
 * maps the target once into a child frame, m_targetArea, enlarged around its centre; later moves
 * of the target itself are not followed. RefreshView() reads that frame's bounds, at once and
 * again on each frameEnding signal while the mask is shown, and stores two corners in centred,
 * y-up coordinates. From these vertices() derives the points that paint() fills as triangles and
 * hole() the rectangle for a rim.
 */
#include "home/guide/GuideMask.h"

#include "core/Singleton.h"
#include "engine/GameClock.h"

#include <QPainter>
#include <QPainterPath>
#include <QQuickWindow>

namespace {

// The QPointer clears itself when the mask is deleted, so Self() gives null without any clean-up
// in the destructor.
struct LastMask : NonMonoSingletonBase<LastMask> {
    QPointer<GuideMask> mask;
};

// Depth first, later siblings before earlier ones, so among several items of that name the one in
// the last branch wins. A hidden item rules out its whole branch.
QQuickItem* findShown(QQuickItem* item, const QString& name) {
    if (!item || !item->isVisible())
        return nullptr;
    if (item->objectName() == name)
        return item;
    const QList<QQuickItem*> children = item->childItems();
    for (auto child = children.rbegin(); child != children.rend(); ++child) {
        if (QQuickItem* found = findShown(*child, name))
            return found;
    }
    return nullptr;
}

/// The item's rectangle and those of its shown children, in `space`.
QRectF boundsIn(const QQuickItem* item, const QQuickItem* space) {
    QRectF bounds = item->mapRectToItem(space, QRectF(0, 0, item->width(), item->height()));
    for (const QQuickItem* child : item->childItems()) {
        if (child->isVisible())
            bounds |= boundsIn(child, space);
    }
    return bounds;
}

/// Where an element starts and ends along one axis, counted from the parent's low edge.
std::pair<qreal, qreal> spanOf(qreal extent, qreal anchorMin, qreal anchorMax, qreal pivot, qreal position,
                               qreal size) {
    // Apart, the anchors make `position` and `size` insets: extent 1000, anchors 0 and 1, position
    // 20 and size 30 give 20 to 970. Together, they make a point: both anchors and pivot 0.5,
    // position 100 and size 200 give 500 to 700.
    if (!qFuzzyCompare(anchorMin, anchorMax))
        return {anchorMin * extent + position, anchorMax * extent - size};
    const qreal start = anchorMin * extent + position - pivot * size;
    return {start, start + size};
}

} // namespace

QRectF GuideMask::place(const Placement& placement, QSizeF parent, QSizeF ownSize) {
    const QSizeF size = placement.size.isEmpty() ? ownSize : placement.size;
    const auto [left, right] = spanOf(parent.width(), placement.anchorsMin.x(), placement.anchorsMax.x(),
                                      placement.pivot.x(), placement.position.x(), size.width());
    const auto [bottom, top] = spanOf(parent.height(), placement.anchorsMin.y(), placement.anchorsMax.y(),
                                      placement.pivot.y(), placement.position.y(), size.height());
    // The spans count up from the bottom: in a parent 1920 high, 100 to 300 becomes y 1620 with
    // height 200.
    return {left, parent.height() - top, right - left, top - bottom};
}

GuideMask::GuideMask(QQuickItem* parent) : QQuickPaintedItem(parent), m_targetArea(new QQuickItem(this)) {
    m_targetArea->setObjectName("TargetArea");
    setAcceptedMouseButtons(Qt::AllButtons);
    setAcceptTouchEvents(true);
    connect(this, &QQuickItem::visibleChanged, this, [this] {
        followFrames(isVisible());
        keepPictureWhileShown();
    });
    connect(this, &QQuickItem::widthChanged, this, [this] { update(); });
    connect(this, &QQuickItem::heightChanged, this, [this] { update(); });
    // The signal tells only of changes, so the state at construction is applied by hand.
    followFrames(isVisible());
    keepPictureWhileShown();
}

GuideMask::~GuideMask() = default;

GuideMask* GuideMask::Self() {
    return LastMask::Exists() ? LastMask::Instance().mask.data() : nullptr;
}

void GuideMask::Init() {
    LastMask::Instance().mask = this;
    Close();
}

void GuideMask::Close() {
    setVisible(false);
}

void GuideMask::Play(QQuickItem* target, qreal scale) {
    // Must come before RefreshView(): a child of a hidden item counts as hidden too, and the hole
    // would collapse.
    setVisible(true);
    if (!target || target->window() != window()) {
        Close();
        return;
    }
    const QRectF placed = target->mapRectToItem(this, QRectF(0, 0, target->width(), target->height()));
    // A target of 100 by 40 centred on (200, 300) at scale 3 gives a frame of 300 by 120 at (50,
    // 240).
    const QSizeF size = placed.size() * scale;
    m_targetArea->setSize(size);
    m_targetArea->setPosition(placed.center() - QPointF(size.width(), size.height()) / 2);
    m_target = m_targetArea;
    RefreshView();
}

void GuideMask::Play(const QString& targetName, qreal scale) {
    // Without a window or a match this passes null, which closes the mask.
    Play(window() ? findShown(window()->contentItem(), targetName) : nullptr, scale);
}

void GuideMask::RefreshView() {
    // With no shown frame both corners stay at the centre, so the hole has no area and the whole
    // mask is dim.
    QPointF min;
    QPointF max;
    if (m_target && m_target->isVisible()) {
        const QRectF bounds = boundsIn(m_target, this);
        // Turning y over makes the screen's bottom left the corner with the smallest x and y.
        min = toMask(bounds.bottomLeft());
        max = toMask(bounds.topRight());
    }
    // This runs every frame, so an unchanged hole must cost no repaint. Resizing the mask can move
    // the corners too, as they count from its centre.
    if (min == m_targetMin && max == m_targetMax)
        return;
    m_targetMin = min;
    m_targetMax = max;
    ++m_rebuildCount;
    update();
    emit holeChanged();
}

std::array<QPointF, GuideMask::VertexCount> GuideMask::vertices() const {
    const qreal w = width() / 2;
    const qreal h = height() / 2;
    const auto [x0, y0] = std::pair(m_targetMin.x(), m_targetMin.y());
    const auto [x1, y1] = std::pair(m_targetMax.x(), m_targetMax.y());
    // The order is bound to Triangles, which indexes it: 0, 3, 5 and 7 are the mask's corners, 1,
    // 2, 4 and 6 the hole's.
    return {QPointF(-w, -h), QPointF(x0, y0), QPointF(x1, y0), QPointF(w, -h),
            QPointF(x1, y1), QPointF(w, h),   QPointF(x0, y1), QPointF(-w, h)};
}

void GuideMask::setColor(const QColor& color) {
    if (color == m_color)
        return;
    m_color = color;
    update();
    emit colorChanged();
}

QRectF GuideMask::hole() const {
    return QRectF(fromMask(QPointF(m_targetMin.x(), m_targetMax.y())),
                  fromMask(QPointF(m_targetMax.x(), m_targetMin.y())));
}

void GuideMask::paint(QPainter* painter) {
    const auto corners = vertices();
    painter->setPen(Qt::NoPen);
    painter->setBrush(m_color);
    // Smoothed edges would show as seams where the translucent triangles meet.
    painter->setRenderHint(QPainter::Antialiasing, false);
    // Each triangle on its own, so that bands which overlap, as around a hole larger than the mask, stay whole.
    for (const auto& triangle : Triangles) {
        const std::array points{fromMask(corners.at(triangle[0])), fromMask(corners.at(triangle[1])),
                                fromMask(corners.at(triangle[2]))};
        painter->drawPolygon(points.data(), int(points.size()));
    }
}

void GuideMask::mousePressEvent(QMouseEvent* event) {
    // An accepted press stops here; an ignored one would go on to the items underneath.
    event->accept();
}

void GuideMask::touchEvent(QTouchEvent* event) {
    event->accept();
}

QPointF GuideMask::toMask(QPointF point) const {
    // In a mask of 200 by 100 the top left (0, 0) becomes (-100, 50); fromMask() is the exact
    // inverse.
    return {point.x() - width() / 2, height() / 2 - point.y()};
}

QPointF GuideMask::fromMask(QPointF point) const {
    return {point.x() + width() / 2, height() / 2 - point.y()};
}

void GuideMask::keepPictureWhileShown() {
    // Hidden most of the time, over the whole screen: its painted picture goes while it is hidden.
    setFlag(ItemHasContents, isVisible());
    if (isVisible())
        update();
}

void GuideMask::followFrames(bool on) {
    // Dropping the old connection first keeps a repeated call from refreshing twice a frame.
    disconnect(m_frames);
    if (on)
        m_frames = connect(&GameClock::instance(), &GameClock::frameEnding, this, &GuideMask::RefreshView);
}
