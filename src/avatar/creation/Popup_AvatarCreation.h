#pragma once

#include "avatar/creation/AvatarMakerPopup.h"

/// Has a learner who has no avatar make one. It stays open until the server has it.
class Popup_AvatarCreation : public AvatarMakerPopup, public SingletonPopupBase<Popup_AvatarCreation> {
    Q_OBJECT
    QML_ELEMENT
    /// From the learner's yes until the maker closes. The parts and Done rest meanwhile, so the avatar made is the one
    /// on screen, even while a request that has failed waits to be sent again.
    Q_PROPERTY(bool creating READ isCreating NOTIFY creatingChanged)
public:
    /// Whether the learner wears no face, hair, top or skin.
    static bool isNeeded();

    Q_INVOKABLE void OnClickRandom();
    Q_INVOKABLE void OnClickComplete();
    bool isCreating() const { return m_isCreating; }

signals:
    void creatingChanged();

private:
    void create();
    void takeOffCostume();
    void finish();

    /// From the learner's yes until the maker closes: a request that waits to be sent again is still on its way,
    /// and a second Done meanwhile would make the avatar twice.
    bool m_isCreating = false;
};
