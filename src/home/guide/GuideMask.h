#pragma once

#include <QColor>
#include <QPointer>
#include <QQuickPaintedItem>

#include <array>

/// Dims its rectangle but for a hole over one item. Touches stop at it, in the hole too: whoever shows it moves on
/// through a talk or a guide step of their own. The hole's corners are kept as the tutorials give positions, with y
/// pointing up from the mask's centre; this is the one place where they meet the screen's.
class GuideMask : public QQuickPaintedItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QColor color READ color WRITE setColor NOTIFY colorChanged)
    /// The hole in the mask's own coordinates, for a rim drawn around it.
    Q_PROPERTY(QRectF hole READ hole NOTIFY holeChanged)
public:
    static constexpr int VertexCount = 8;
    /// Four bands, below, right of, above and left of the hole, of two triangles each.
    static constexpr std::array<std::array<int, 3>, 8> Triangles{{
        {0, 1, 2},
        {2, 3, 0},
        {3, 2, 4},
        {4, 5, 3},
        {6, 7, 5},
        {5, 4, 6},
        {7, 6, 1},
        {1, 0, 7},
    }};

    /// Where a guide element goes within its parent, as the tutorials give it: fractions of the parent for the
    /// anchors and of the element for the pivot, y up. Along an axis on which the anchors differ the element
    /// stretches, and `position` and `size` are its near and far insets.
    struct Placement {
        QPointF anchorsMin{0.5, 0.5};
        QPointF anchorsMax{0.5, 0.5};
        QPointF pivot{0.5, 0.5};
        QPointF position;
        /// Empty keeps the element's own size.
        QSizeF size;
    };

    explicit GuideMask(QQuickItem* parent = nullptr);

    /// The element's rectangle within a parent of that size, y down from the parent's top left.
    static QRectF place(const Placement& placement, QSizeF parent, QSizeF ownSize);
    ~GuideMask() override;

    /// The mask made ready last; null once it is gone.
    static GuideMask* Self();

    /// Makes this the mask that Self() gives, and hides it.
    Q_INVOKABLE void Init();
    Q_INVOKABLE void Close();
    /// Shows the mask with a hole `scale` times the target's size around the target's centre. A target that is not
    /// on this mask's screen closes it instead.
    void Play(QQuickItem* target, qreal scale = 3);
    /// The same for the shown item of that name.
    Q_INVOKABLE void Play(const QString& targetName, qreal scale);
    /// Takes the hole from the frame that Play placed, and repaints only when its corners moved.
    void RefreshView();

    /// The frame that Play places over the target; the hole follows it.
    QQuickItem* targetArea() const { return m_targetArea; }
    QPointF targetMin() const { return m_targetMin; }
    QPointF targetMax() const { return m_targetMax; }
    /// The corners of the four bands, y up from the centre.
    std::array<QPointF, VertexCount> vertices() const;
    /// How many times the bands were built anew.
    int rebuildCount() const { return m_rebuildCount; }

    QColor color() const { return m_color; }
    void setColor(const QColor& color);
    QRectF hole() const;

    void paint(QPainter* painter) override;

signals:
    void colorChanged();
    void holeChanged();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void touchEvent(QTouchEvent* event) override;

private:
    /// Between the screen's coordinates within this item and the mask's own, y up from the centre.
    QPointF toMask(QPointF point) const;
    QPointF fromMask(QPointF point) const;
    void followFrames(bool on);
    void keepPictureWhileShown();

    QQuickItem* m_targetArea;
    QPointer<QQuickItem> m_target;
    QPointF m_targetMin;
    QPointF m_targetMax;
    QColor m_color{0x23, 0x26, 0x4A, 0x80};
    int m_rebuildCount = 0;
    QMetaObject::Connection m_frames;
};
