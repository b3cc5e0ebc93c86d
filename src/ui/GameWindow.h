#pragma once

#include "engine/Routine.h"

#include <QFont>
#include <QQuickWindow>
#include <Qt>

/// The one portrait window. It gives scenes and popups their layers, turns Escape into the back key, and pauses the
/// game while it is out of sight.
class GameWindow : public QQuickWindow {
    Q_OBJECT
public:
    GameWindow();
    ~GameWindow() override;

protected:
    bool event(QEvent* event) override;

private:
    Q_SLOT void noteCovers();
    void updatePause();
    void redrawAfterResize();
    void releaseTextures();
    void prepareFonts();
    void prepareNextFont();

    QPointer<QQuickItem> m_stage;
    Routine m_releasing;
    /// The state that the last change brought.
    Qt::ApplicationState m_applicationState = Qt::ApplicationActive;
    QList<QFont> m_unpreparedFonts;
};
