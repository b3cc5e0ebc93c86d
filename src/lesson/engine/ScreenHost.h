#pragma once

#include "lesson/engine/UILearningBase.h"

#include <QQuickItem>

/// Shows a screen whose class the scene does not know, while it is active. The view is loaded on first need, and
/// fills the host.
class ScreenHost : public QQuickItem {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(UILearningBase* screen READ screen WRITE setScreen NOTIFY screenChanged)
public:
    explicit ScreenHost(QQuickItem* parent = nullptr);

    UILearningBase* screen() const { return m_screen; }
    /// Once only.
    void setScreen(UILearningBase* screen);

signals:
    void screenChanged();

private:
    void geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) override;
    void follow();

    QPointer<UILearningBase> m_screen;
    QPointer<QQuickItem> m_view;
};
