#pragma once

#include <QPointF>
#include <QQuickPaintedItem>

/// A closed polygon over evenly turned axes, each vertex at its own share of the radius. Axis 0 points up and the
/// axes follow counter-clockwise.
class RadarChart : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal lineWidth MEMBER m_width NOTIFY changed)
    Q_PROPERTY(int sides MEMBER m_sides NOTIFY changed)
    Q_PROPERTY(qreal turn MEMBER m_rotation NOTIFY changed)
    Q_PROPERTY(QList<qreal> distances READ distances WRITE setDistances NOTIFY changed)
    Q_PROPERTY(QColor color MEMBER m_color NOTIFY changed)
public:
    explicit RadarChart(QQuickItem* parent = nullptr);

    void DrawPolygon(int sides);
    void DrawPolygon(int sides, const QList<qreal>& distances, qreal rotation = 0);

    QList<qreal> distances() const { return m_distances; }
    void setDistances(const QList<qreal>& distances);

    /// The vertices of axes 0 to `sides` - 1, from the centre, with y pointing up.
    QList<QPointF> VertPositions() const;
    /// Where a vertex of an axis lies, from the centre with y up, on a chart of that radius.
    static QPointF vertex(int axis, int sides, qreal rotation, qreal radius);

    void paint(QPainter* painter) override;

signals:
    void changed();

private:
    /// One distance for each axis and a closing one equal to the first.
    void fitDistances();

    qreal m_width = 2;
    int m_sides = 3;
    qreal m_rotation = 0;
    QList<qreal> m_distances{0, 0, 0};
    QColor m_color{Qt::black};
};

/// The rings behind a radar chart: `divide` polygons at equal steps out to the full radius.
class RadarChartBoard : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal lineWidth MEMBER m_width NOTIFY changed)
    Q_PROPERTY(int divide MEMBER m_divide NOTIFY changed)
    Q_PROPERTY(int sides MEMBER m_sides NOTIFY changed)
    Q_PROPERTY(qreal turn MEMBER m_rotation NOTIFY changed)
    Q_PROPERTY(QColor color MEMBER m_color NOTIFY changed)
public:
    explicit RadarChartBoard(QQuickItem* parent = nullptr);

    void DrawPolygon(int sides, qreal rotation = 0);
    void paint(QPainter* painter) override;

signals:
    void changed();

private:
    qreal m_width = 2;
    int m_divide = 5;
    int m_sides = 3;
    qreal m_rotation = 0;
    QColor m_color{Qt::gray};
};
