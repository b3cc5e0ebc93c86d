#pragma once

#include "engine/Routine.h"
#include "ui/popup/PopupBase.h"

#include <QVariantList>

/// The day's attendance: one cell a day of the cycle with its reward, the days before stamped, today's stamp coming
/// down, and on the cycle's last day the chest. It closes only once the stamp, or the chest, is done. In the English
/// edition in Korea it shows the learner's loyalty points too.
class Popup_UGUI_Attendance : public PopupBaseImpl, public SingletonPopupBase<Popup_UGUI_Attendance> {
    Q_OBJECT
    QML_ELEMENT
    /// Each day: day, emoji, amount, stamped, today.
    Q_PROPERTY(QVariantList days MEMBER m_days NOTIFY changed)
    Q_PROPERTY(int attendanceDay MEMBER m_AttendanceDay NOTIFY changed)
    /// Today's stamp has come down.
    Q_PROPERTY(bool stamped MEMBER m_stamped NOTIFY changed)
    Q_PROPERTY(bool canClose MEMBER m_canClose NOTIFY changed)
    Q_PROPERTY(bool showsLoyalty MEMBER m_showsLoyalty NOTIFY changed)
    Q_PROPERTY(qreal loyaltyFraction MEMBER m_loyaltyFraction NOTIFY changed)
    Q_PROPERTY(QString loyaltyPoints MEMBER m_loyaltyPoints NOTIFY changed)
    Q_PROPERTY(QString currentLevel MEMBER m_currentLevel NOTIFY changed)
    Q_PROPERTY(QString nextLevel MEMBER m_nextLevel NOTIFY changed)
    Q_PROPERTY(bool showsAd MEMBER m_showsAd NOTIFY changed)
public:
    /// Stamping starts after this, and closing is allowed this long after it starts.
    static constexpr double StampDelay = 1;
    static constexpr double StampSeconds = 2;

    Popup_UGUI_Attendance();

    void Init(int attendanceDay, int attendanceGainVIPPoint);
    bool IsLastDay() const { return m_AttendanceDay >= m_AttendanceRange; }
    Q_INVOKABLE void OnClickAds();
    void OnClickClose() override;

    /// The text of a reward's count.
    static QString amountText(int count);

signals:
    void changed();

private:
    void InitInstance() override;
    Routine Play();
    void OnCompleteEffect();
    void EnableCloseEvent(bool on);
    void takeReward();
    void setLoyalty(int gained);

    QVariantList m_days;
    int m_AttendanceDay = 1;
    int m_AttendanceRange = 0;
    bool m_stamped = false;
    bool m_canClose = false;
    bool m_IsVIPLevelUp = false;
    bool m_showsLoyalty = false;
    qreal m_loyaltyFraction = 0;
    QString m_loyaltyPoints;
    QString m_currentLevel;
    QString m_nextLevel;
    bool m_showsAd = false;
    Routine m_EffectCoroutine;
};
