#pragma once

#include "engine/Routine.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// Tells whether the learner has left the game alone for a while. What moves by itself for show rests then, so that
/// a screen nobody touches draws no frames, and it moves again at the next touch, key or pointer move.
class Stillness : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool resting READ isResting NOTIFY restingChanged)
public:
    static constexpr double RestAfterSeconds = 10;

    Stillness();
    ~Stillness() override;

    bool isResting() const { return m_resting; }
    /// How long, in game time, the game must be left alone before it rests; for tests.
    void setRestAfter(double seconds);

signals:
    void restingChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    Routine restWhenLeftAlone();
    void setResting(bool isResting);

    double m_restAfter = RestAfterSeconds;
    double m_lastInput = 0;
    bool m_resting = false;
    Routine m_waiting;
};
