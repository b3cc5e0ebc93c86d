#pragma once

#include "engine/Routine.h"
#include "ui/popup/PopupBase.h"

/// The busy sign. It holds off touches and the back key from the moment it opens until a caller's Delete().
class Popup_UGUI_Spinner : public PopupBaseImpl, public SingletonPopupBase<Popup_UGUI_Spinner> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool dimmed MEMBER m_isDimmed NOTIFY changed)
    Q_PROPERTY(bool signShown MEMBER m_isSignShown NOTIFY changed)
public:
    static Popup_UGUI_Spinner* Create(bool isBackground = false, double delay = 0);

    /// Dims the screen at once if asked, and shows the sign after `delay` seconds.
    void Init(bool isBackground, double delay);

    bool blocksBackKey() const override { return true; }

signals:
    void changed();

private:
    void showSign(bool isShown);

    bool m_isDimmed = false;
    /// Hidden until Init() says when it shows: a sign made as the popup opens would go again at once when it waits.
    bool m_isSignShown = false;
    Routine m_delay;
};
