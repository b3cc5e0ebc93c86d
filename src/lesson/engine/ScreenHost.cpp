/*
 * Ties a screen's view to its active state. setScreen() accepts the first screen that is not null,
 * and follow() then runs at once, as the screen may already be active.
 */
#include "lesson/engine/ScreenHost.h"

#include "engine/Engine.h"

ScreenHost::ScreenHost(QQuickItem* parent) : QQuickItem(parent) {
    setVisible(false);
}

void ScreenHost::setScreen(UILearningBase* screen) {
    if (!screen || m_screen)
        return;
    m_screen = screen;
    connect(screen, &UILearningBase::activeChanged, this, &ScreenHost::follow);
    follow();
    emit screenChanged();
}

void ScreenHost::follow() {
    setVisible(m_screen->IsActive());
    if (!m_screen->IsActive() || m_view)
        return;

    Views& views = Engine::views();
    // The view's name comes from the screen's runtime class, so a derived screen gets its own
    // view. Later openings reuse it.
    m_view = views.create(views.nameFor(*m_screen->metaObject()), this,
                          {{"screen", QVariant::fromValue<QObject*>(m_screen)}});
    if (m_view)
        m_view->setSize(size());
}

void ScreenHost::geometryChange(const QRectF& newGeometry, const QRectF& oldGeometry) {
    QQuickItem::geometryChange(newGeometry, oldGeometry);
    if (m_view)
        m_view->setSize(size());
}
