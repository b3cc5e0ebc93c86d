#pragma once

#include <QQuickItem>

/// Tells of every press in its window while it is visible, and takes none of them.
class PressWatcher : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
public:
    explicit PressWatcher(QQuickItem* parent = nullptr);

signals:
    void pressed(QPointF scenePosition);

private:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
