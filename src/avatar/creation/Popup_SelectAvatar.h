#pragma once

#include "avatar/creation/AvatarMakerPopup.h"
#include "core/Port.h"

/// The first-run tutorial, as its step for choosing an avatar sees it.
class AvatarTutorial : public Port<AvatarTutorial> {
public:
    virtual bool isRunning() const { return false; }
    virtual int totalStepCount() const { return 0; }
    /// Holds the chosen parts until there is an account to save them to.
    virtual void keepParts(const QList<int>& /*avatarPartsItems*/) {}
    virtual void next() {}
    virtual void back() {}
};

/// The tutorial's step for choosing an avatar.
class Popup_SelectAvatar : public AvatarMakerPopup, public SingletonPopupBase<Popup_SelectAvatar> {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(bool showsNext MEMBER m_showsNext NOTIFY changed)
    Q_PROPERTY(bool showsPrevious MEMBER m_showsPrevious NOTIFY changed)
    Q_PROPERTY(int step MEMBER m_step NOTIFY changed)
    Q_PROPERTY(int stepCount MEMBER m_stepCount NOTIFY changed)
public:
    void Init(bool showNextButton, bool showPreviousButton, int step);

    /// The next button.
    void OnClickClose() override;
    Q_INVOKABLE void OnClickPrevious();

signals:
    void changed();

private:
    bool m_showsNext = true;
    bool m_showsPrevious = false;
    int m_step = 0;
    int m_stepCount = 0;
};
