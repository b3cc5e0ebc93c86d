#pragma once

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// Home's way into the lab, the beta-experience page: shown in Korea while the beta experience is switched on.
class LabEventControl : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Home holds its lab icon")
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
public:
    using QObject::QObject;

    void Init(bool on);
    bool shown() const { return m_isShown; }
    /// Keeps the page address now announced, on the device.
    static void CheckLabEvent();

    Q_INVOKABLE void openBetaPage();

signals:
    void changed();

private:
    bool m_isShown = false;
};
