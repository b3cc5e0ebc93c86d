#pragma once

#include <QQuickItem>

/// Sets its visible children in centred lines at their implicit sizes, and scales them down until they fit, though
/// never past being readable. It owns their position and scale.
class FittedFlow : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal spacing MEMBER m_spacing NOTIFY settingsChanged)
    Q_PROPERTY(qreal lineSpacing MEMBER m_lineSpacing NOTIFY settingsChanged)
    Q_PROPERTY(qreal minimumScale MEMBER m_minimumScale NOTIFY settingsChanged)
    /// The height to fit into. The implicit height is what the lines then take.
    Q_PROPERTY(qreal maximumHeight MEMBER m_maximumHeight NOTIFY settingsChanged)
public:
    explicit FittedFlow(QQuickItem* parent = nullptr);

signals:
    void settingsChanged();

protected:
    void updatePolish() override;
    void itemChange(ItemChange change, const ItemChangeData& data) override;

private:
    struct Line {
        QList<QQuickItem*> items;
        QSizeF size{0, 0};
    };

    QList<Line> breakLines(qreal lineWidth) const;
    QSizeF extent(const QList<Line>& lines) const;

    qreal m_spacing = 0;
    qreal m_lineSpacing = 0;
    qreal m_minimumScale = 1;
    qreal m_maximumHeight = 0;
};
