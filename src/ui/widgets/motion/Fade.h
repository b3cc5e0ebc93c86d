#pragma once

#include "engine/GenericMonoSingleton.h"
#include "engine/Routine.h"

#include <QtQml/qqmlregistration.h>

class QQuickItem;

/// The full-screen fade for entering and leaving a scene. It lies over the popups and goes with its scene.
class Fade : public QObject, public GenericMonoSingleton<Fade> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Use Instance()")
public:
    ~Fade() override;

    /// Covers the screen at once, then uncovers it after `delay`.
    void FadeIn(double duration, double delay = 0, Callback<> callback = {});
    /// Covers the screen gradually, and keeps touches from it.
    void FadeOut(double duration, double delay = 0, Callback<> callback = {});

signals:
    void fadeRequested(qreal from, qreal to, int delayMilliseconds, int milliseconds);

private:
    void InitInstance() override;
    void play(qreal from, qreal to, double duration, double delay, Callback<> callback);

    QPointer<QQuickItem> m_view;
};
