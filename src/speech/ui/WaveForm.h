#pragma once

#include "core/AudioClip.h"

#include <QList>
#include <QObject>
#include <QtQml/qqmlregistration.h>

/// The shape of a native sentence as a row of bars, which fill at its pace while the learner says it.
class WaveForm : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QList<qreal> bars MEMBER bars NOTIFY changed)
public:
    static constexpr int BarCount = 128;

    using QObject::QObject;

    /// Does nothing until ResetWaveForm() once the bars are built. Without a clip they are flat.
    void GenerateWaveForm(const AudioClipPtr& clip, int wordCount);
    void ResetWaveForm();
    bool Initialized() const { return !bars.isEmpty(); }

    /// Empties the bars and, after the delay, fills one after the other.
    void PlaySlider(double delay) { emit swept(delay, sweepTime); }
    void ResetGauge() { emit emptied(); }

    /// The mean magnitude of each stretch of the clip.
    QList<qreal> bars;
    double sweepTime = 0;

signals:
    void changed();
    void swept(double delay, double duration);
    void emptied();
};
