#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// Effect sounds for views: `Sounds.play("SE_Correct")`.
class Sounds : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    /// `volume` is a share of the learner's effect volume.
    Q_INVOKABLE void play(const QString& name, double delay = 0, float volume = 1);
    /// Repeats a sound for `duration` seconds, or until stop() or the end of `owner`.
    Q_INVOKABLE void loop(const QString& name, QObject* owner, double duration);
    Q_INVOKABLE void stop(QObject* owner);
};
