#pragma once

#include <QObject>
#include <QTimer>
#include <QtQml/qqmlregistration.h>

/// Tells whether the learner has left the game alone for a while. What moves by itself for show rests then, so that
/// a screen nobody touches draws no frames, and it moves again at the next touch, key or pointer move.
class Stillness : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool resting READ isResting NOTIFY restingChanged)
public:
    static constexpr int RestAfterMs = 10'000;

    Stillness();
    ~Stillness() override;

    bool isResting() const { return m_resting; }
    /// How long the game must be left alone before it rests; for tests.
    void setRestAfter(int milliseconds);

signals:
    void restingChanged();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void setResting(bool isResting);

    QTimer m_timer;
    bool m_resting = false;
};
