#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// Home's icon of the real-reward challenge: shown in Korea while the event is open for the learner.
class ChallengeEventControl : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Home holds its icon")
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
public:
    using QObject::QObject;

    void Init(bool on);
    bool shown() const { return m_isShown; }

    Q_INVOKABLE void OnClickChallengeEvent();

signals:
    void changed();

private:
    bool m_isShown = false;
};
