#pragma once

#include "engine/Routine.h"
#include "ui/popup/PopupBase.h"

/// Whether the screen's busy sign shows. A list that waits for its rows shows no sign of its own beneath it.
class BusyScreen : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(bool signShown READ isSignShown NOTIFY changed)
public:
    BusyScreen();
    ~BusyScreen() override;

    static bool isSignShown() { return s_signs > 0; }
    /// One more busy sign shows, or one less: a spinner that closes may still show as the next one opens.
    static void countSign(bool isShown);

signals:
    void changed();

private:
    static inline int s_signs = 0;
    static inline QList<BusyScreen*> s_screens;
};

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

    ~Popup_UGUI_Spinner() override;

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
