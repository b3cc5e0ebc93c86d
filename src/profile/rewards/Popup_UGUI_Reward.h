#pragma once

#include "cards/CardTierControl.h"
#include "core/Singleton.h"
#include "engine/Routine.h"
#include "ui/popup/PopupBase.h"

/// The full-screen celebration of the daily goal, of a new card tier, or of the refund event's daily mission.
class Popup_UGUI_Reward : public PopupBaseImpl, public SingletonPopupBase<Popup_UGUI_Reward> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(Type type MEMBER m_type NOTIFY started)
    Q_PROPERTY(QString firstLineKey MEMBER m_firstLineKey NOTIFY started)
    Q_PROPERTY(bool missionLineShown MEMBER m_isMissionLineShown NOTIFY started)
    Q_PROPERTY(int goldKeys MEMBER m_goldKeys NOTIFY started)
    Q_PROPERTY(CardTierControl* tier READ tier CONSTANT)
    Q_PROPERTY(bool closesOnTap MEMBER m_closesOnTap NOTIFY closesOnTapChanged)
public:
    enum class Type { Daily = 0, CardTier = 1, Payback = 3 };
    Q_ENUM(Type)

    /// The refund event's daily mission is complete, and no celebration has said so yet.
    static bool& s_Payback();

    static Popup_UGUI_Reward* Create();
    void Init(Type type);
    void Init(int cardTier);

    CardTierControl* tier() { return &m_tier; }

signals:
    void started();
    void closesOnTapChanged();

private:
    void InitInstance() override { top()->Init(true, false, true); }
    Routine Play();

    CardTierControl m_tier{this};
    Routine m_play;
    Type m_type = Type::Daily;
    QString m_firstLineKey;
    int m_goldKeys = 0;
    bool m_isMissionLineShown = false;
    bool m_closesOnTap = false;
};
