#pragma once

#include <QColor>
#include <QVariantMap>

#include <optional>

/// One drawing of the sprite library, by its label, and the colour that its tintable areas take.
struct AvatarSprite {
    QString label; ///< Empty for nothing.
    QColor tint = Qt::white;

    bool operator==(const AvatarSprite&) const = default;
};

/// All that a figure is drawn from.
struct AvatarLook {
    QColor skin{0xF7, 0xCD, 0xA6};
    QString head = "Human";
    AvatarSprite hair, hairBack, face, faceAccessory, hairAccessory, necklace, tail;
    AvatarSprite top, rightSleeve, leftSleeve, rightPants, leftPants, rightShoe, leftShoe;
    AvatarSprite crown, sword, medal;

    /// For each moving piece of the rig, its layers in the form that AvatarSprites paints.
    QVariantMap pieces() const;
};

/// The ready-made figures: costumes, robots and the people of the building.
namespace AvatarCharacters {

std::optional<AvatarLook> look(int avatarIndex);
/// The avatar index of a character such as "Mia", in any case. An unknown name gives the guide, Nilo.
int indexOf(const QString& name);

} // namespace AvatarCharacters
