#pragma once

#include "engine/Routine.h"

#include <QtQml/qqmlregistration.h>

/// Measures frames a second, smoothed. It keeps the clock making frames for as long as it lives.
class FrameRateViewer : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(double fps MEMBER m_Fps NOTIFY changed)
public:
    FrameRateViewer() { measure(); }

signals:
    void changed();

private:
    Routine measure();

    double m_Fps = 0;
};
