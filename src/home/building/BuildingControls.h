#pragma once

#include "engine/Routine.h"

#include <QColor>
#include <QtQml/qqmlregistration.h>

class BuildingScrollRect;

/// Turns the sky and the building to night and back, by the device's clock.
class BuildingDayAndNightControl : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Home has it")
    Q_PROPERTY(bool night READ isNight NOTIFY changed)
    Q_PROPERTY(bool backgroundShown MEMBER m_isBackgroundShown NOTIFY changed)
    Q_PROPERTY(int fadeMilliseconds READ fadeMilliseconds CONSTANT)
public:
    enum class Type { Day, Night };

    /// Home opens on the sky of the hour; only a change while it is shown fades.
    explicit BuildingDayAndNightControl(BuildingScrollRect& building)
        : m_building(building), m_CurrentState(GetState()) {}

    static Type GetState();
    static constexpr int fadeMilliseconds() { return 3000; }

    /// Looks at the clock now and every ten seconds.
    Routine Start();
    void CheckDayAndNight();
    /// A full-screen popup switches the sky off.
    void SetBackground(bool enable);
    bool isNight() const { return m_CurrentState == Type::Night; }

signals:
    void changed();

private:
    BuildingScrollRect& m_building;
    Type m_CurrentState;
    bool m_isBackgroundShown = true;
};

/// A quick pinch steps the building back or brings it close again.
class BuildingZoomInOutControl : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(qreal scale MEMBER m_scale NOTIFY changed)
public:
    void SetScale(qreal scale);
    /// How much farther apart the two fingers are than a frame ago.
    Q_INVOKABLE void OnPinch(qreal growth);

signals:
    void changed();

private:
    qreal m_scale = 1;
};

/// The petals, snow or other effect that the learner has put over the building.
class SeasonParticleControl : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString effect MEMBER m_effect NOTIFY changed)
    Q_PROPERTY(bool shown MEMBER m_isShown NOTIFY changed)
public:
    SeasonParticleControl();

    void Init();
    void Show() { setShown(true); }
    void Hide() { setShown(false); }

signals:
    void changed();

private:
    void setShown(bool isShown);

    QString m_effect;
    bool m_isShown = true;
};
