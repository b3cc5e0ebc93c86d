#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// Home's way into the challenges, shown while the building says that they run.
class NewChallengeControl : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Home holds its challenge icon")
    Q_PROPERTY(bool shown MEMBER m_isShown NOTIFY changed)
public:
    using QObject::QObject;

    void Init(bool on);
    bool shown() const { return m_isShown; }
    Q_INVOKABLE void OnClickNewChellenge();

signals:
    void changed();

private:
    bool m_isShown = false;
};
