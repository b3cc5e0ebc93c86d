/*
 * Reports presses anywhere in the window that holds the item, by filtering the window's events.
 */
#include "speech/practice/PressWatcher.h"

#include <QQuickWindow>

PressWatcher::PressWatcher(QQuickItem* parent) : QQuickItem(parent) {
    connect(this, &QQuickItem::windowChanged, this, [this](QQuickWindow* window) {
        // The window is null when the item leaves its window.
        if (window)
            window->installEventFilter(this);
    });
}

bool PressWatcher::eventFilter(QObject*, QEvent* event) {
    const bool isPress = event->type() == QEvent::MouseButtonPress || event->type() == QEvent::TouchBegin;
    if (isPress && isVisible())
        emit pressed(static_cast<QPointerEvent*>(event)->points().first().scenePosition());
    // The press is only observed and goes on to whatever lies under it.
    return false;
}
