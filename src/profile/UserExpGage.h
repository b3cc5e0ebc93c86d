#pragma once

#include "core/Callback.h"
#include "engine/Routine.h"

#include <QtQml/qqmlregistration.h>

/// The experience gauge of a result screen. It runs from the old total to the new one, through each level gained.
class UserExpGage : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(int level READ level NOTIFY changed)
    Q_PROPERTY(float value READ value NOTIFY changed)
    Q_PROPERTY(QString percentText READ percentText NOTIFY changed)
public:
    using QObject::QObject;

    /// The bar never ends lower than this.
    float minValue = 0;
    Callback<UserExpGage*> onFinishedSlider;

    /// Takes the new total and what was just gained, and shows the state before.
    void Init(int userExp, int takeUserExp);
    void StartSlider();
    /// Stops where the bar is, and calls back.
    void EndSlider();

    void RefreshLevel(int userExp);
    void SetLevel(int userLevel, bool isParticle);
    void SetPercent(float percent);
    void SetSliderValue(float value);
    void AddSliderValue(float value) { SetSliderValue(m_value + value); }

    int level() const { return m_level; }
    float value() const { return m_value; }
    QString percentText() const;

signals:
    void changed();
    void levelGained();

private:
    Routine run();
    /// False once the bar has arrived.
    bool step();

    Routine m_run;
    int m_level = 1;
    int m_levelsToGain = 0;
    int m_finalExp = 0;
    float m_finalRate = 0;
    float m_value = 0;
    float m_percent = 0;
};
