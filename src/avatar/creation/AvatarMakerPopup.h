#pragma once

#include "avatar/creation/AvatarChoices.h"
#include "ui/popup/PopupBase.h"

/// What the two popups for making an avatar share: the choices, and the fitting room that draws them.
class AvatarMakerPopup : public PopupBaseImpl {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("PopupCreator opens popups")
    Q_PROPERTY(AvatarChoices* maker READ maker CONSTANT)
public:
    AvatarChoices* maker() { return &m_maker; }
    NewAvatarController* avatar() { return m_maker.avatar(); }
    /// The item indexes of top, hair, face, skin, bottom and shoes.
    QList<int> chosenItems() const { return m_maker.chosenItems(); }

protected:
    void InitInstance() override { m_maker.setUp(); }
    void shuffle() { m_maker.shuffle(); }

private:
    AvatarChoices m_maker{this};
};
