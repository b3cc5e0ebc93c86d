#pragma once

#include "engine/Routine.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

/// Home's hot-deal icon: the time left in the sale that the hot-deal popup keeps, counted down each second while the
/// account has an event product.
class HotDealControl : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Home holds its event icons")
    Q_PROPERTY(bool shown READ shown NOTIFY changed)
    Q_PROPERTY(QString remainTime READ remainTime NOTIFY changed)
public:
    using QObject::QObject;

    /// Shows the icon only while the account has an event product and this build is not under store review, and
    /// then counts the sale down at once and each second, hiding the icon when it ends; hides it otherwise.
    void Init();
    void Hide();
    /// Whether the account has a sale's product, as its flags and its contents notices tell.
    static bool HasEventProduct();
    bool shown() const { return m_shown; }
    QString remainTime() const { return m_remainTime; }

    /// Opens the sale's popup.
    Q_INVOKABLE void OnClickHotDeal();

signals:
    void changed();

private:
    Routine countDown();

    bool m_shown = false;
    QString m_remainTime;
    Routine m_countdown;
};
