#pragma once

#include "engine/Routine.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// Home's hot-deal icon: the time left in the sale, counted down each second while the account has an event product.
class HotDealControl : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Home holds its event icons")
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(QString remainTime READ remainTime NOTIFY changed)
public:
    using QObject::QObject;

    /// Counts down to `endTime` on the game clock, and hides the icon when it comes. Shows it only while the account
    /// has an event product and this build is not under store review; hides it otherwise.
    void Init(double endTime);
    void Hide();
    bool shown() const { return m_shown; }
    QString remainTime() const { return m_remainTime; }

    /// Opens the sale's popup.
    Q_INVOKABLE void OnClickHotDeal();

signals:
    void changed();

private:
    Routine countDown(double endTime);

    bool m_shown = false;
    QString m_remainTime;
    Routine m_countdown;
};
