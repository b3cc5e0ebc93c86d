/*
 * Paints a radar chart and the board behind it from shared geometry. vertex() places a point
 * around the centre with y up, and onItem() turns it into painter coordinates, so a chart and a
 * board of equal size, sides and turn line up. Setters store values and emit changed, which
 * schedules a repaint; RadarChart brings its distances to the right length only when it paints.
 */
#include "profile/analysis/RadarChart.h"

#include <QPainter>
#include <QPainterPath>

#include <numbers>

namespace {

/// From y up about the centre to the item's own coordinates.
QPointF onItem(const QQuickItem& item, QPointF point) {
    return {item.width() / 2 + point.x(), item.height() / 2 - point.y()};
}

// The shorter side decides, so the chart fits into an item that is not square.
qreal radiusOf(const QQuickItem& item) {
    return std::min(item.width(), item.height()) / 2;
}

} // namespace

RadarChart::RadarChart(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    connect(this, &RadarChart::changed, this, [this] { update(); });
}

void RadarChart::DrawPolygon(int sides) {
    DrawPolygon(sides, QList<qreal>(sides + 1, 1.0));
}

void RadarChart::DrawPolygon(int sides, const QList<qreal>& distances, qreal rotation) {
    m_sides = sides;
    m_distances = distances;
    m_rotation = rotation;
    emit changed();
}

void RadarChart::setDistances(const QList<qreal>& distances) {
    m_distances = distances;
    emit changed();
}

// Runs at paint time, so that QML may set the sides and the distances in either order without a
// half-set pair being altered.
void RadarChart::fitDistances() {
    if (m_sides < 1)
        return;
    if (m_distances.size() != m_sides + 1) {
        // One given per axis is closed here; any other count draws the full shape.
        if (m_distances.size() == m_sides)
            m_distances.append(m_distances.first());
        else
            m_distances = QList<qreal>(m_sides + 1, 1.0);
    }
    // A closing value that was passed in gives way to the first one.
    m_distances[m_sides] = m_distances[0];
}

QPointF RadarChart::vertex(int axis, int sides, qreal rotation, qreal radius) {
    // Axis 0 without rotation has theta -90 degrees, which gives (0, radius), the top. Axis 1 of 4
    // has theta 0 and gives (-radius, 0), the left.
    const qreal theta = (rotation + axis * 360.0 / sides - 90) * std::numbers::pi / 180;
    return {-radius * std::cos(theta), -radius * std::sin(theta)};
}

QList<QPointF> RadarChart::VertPositions() const {
    QList<QPointF> points;
    const qreal radius = radiusOf(*this);
    // An axis with no distance yet counts as full, since this may be called before paint() has
    // fitted the list.
    for (int axis = 0; axis < m_sides; ++axis)
        points.append(vertex(axis, m_sides, m_rotation, radius * m_distances.value(axis, 1.0)));
    return points;
}

void RadarChart::paint(QPainter* painter) {
    fitDistances();
    if (m_sides < 3)
        return;
    QPainterPath path;
    const QList<QPointF> points = VertPositions();
    path.moveTo(onItem(*this, points.first()));
    for (const QPointF& point : points.mid(1))
        path.lineTo(onItem(*this, point));
    path.closeSubpath();
    QColor fill = m_color;
    fill.setAlphaF(0.25);
    painter->fillPath(path, fill);
    painter->setPen(QPen(m_color, m_width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter->drawPath(path);
    // Set only after drawPath(), which would otherwise fill the whole polygon with the solid
    // colour.
    painter->setBrush(m_color);
    for (const QPointF& point : points)
        painter->drawEllipse(onItem(*this, point), m_width, m_width);
}

RadarChartBoard::RadarChartBoard(QQuickItem* parent) : QQuickPaintedItem(parent) {
    setAntialiasing(true);
    connect(this, &RadarChartBoard::changed, this, [this] { update(); });
}

void RadarChartBoard::DrawPolygon(int sides, qreal rotation) {
    m_sides = sides;
    m_rotation = rotation;
    emit changed();
}

void RadarChartBoard::paint(QPainter* painter) {
    if (m_sides < 3 || m_divide < 1)
        return;
    painter->setPen(QPen(m_color, m_width));
    for (int ring = m_divide; ring >= 1; --ring) {
        // With 5 rings and a full radius of 100, the radii are 100, 80, 60, 40 and 20.
        const qreal radius = radiusOf(*this) * ring / m_divide;
        QPolygonF polygon;
        for (int axis = 0; axis < m_sides; ++axis)
            polygon.append(onItem(*this, RadarChart::vertex(axis, m_sides, m_rotation, radius)));
        painter->drawPolygon(polygon);
    }
    for (int axis = 0; axis < m_sides; ++axis)
        painter->drawLine(onItem(*this, {}),
                          onItem(*this, RadarChart::vertex(axis, m_sides, m_rotation, radiusOf(*this))));
}
