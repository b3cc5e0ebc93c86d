#pragma once

#include "engine/Routine.h"
#include "ui/popup/PopupBase.h"

/// A sale that ends soon.
class Popup_UGUI_HotDeal : public PopupBaseImpl, public SingletonPopupBase<Popup_UGUI_HotDeal> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QString title MEMBER m_title NOTIFY changed)
    Q_PROPERTY(QString remainTime MEMBER m_remainTime NOTIFY changed)
public:
    /// Counts down to `endTime` on the game clock, and closes then. Product 0 leads to the premium offer.
    void Init(const QString& title, int productIndex, double endTime);

    Q_INVOKABLE void OnClickBuy();

    /// The time from now to `endTime` on the game clock, as hours, minutes and seconds.
    static QString timeLeft(double endTime);

signals:
    void changed();

private:
    Routine countDown(double endTime);

    QString m_title;
    QString m_remainTime;
    int m_productIndex = 0;
    Routine m_countdown;
};
