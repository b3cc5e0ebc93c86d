/*
 * Holds one slot's item and tint and turns them into a sprite, with a default by category while
 * the slot is empty.
 */
#include "avatar/AvatarPartsItemControl.h"

AvatarPartsItemControl::AvatarPartsItemControl(QString category, QColor color, Side side)
    : PartsColor(color), m_category(std::move(category)), m_side(side) {}

void AvatarPartsItemControl::Init(const ItemInfoPtr& info, const QColor& color) {
    Info = info;
    if (!info)
        return;
    PartsColor = color;
    // Only the top slot takes over its item's Kind, and defaultLabel() then looks that up.
    if (m_category == "Top" || m_category == "OnePiece")
        m_category = info->Kind;
}

AvatarSprite AvatarPartsItemControl::sprite() const {
    QString label = Info ? Info->Sprite : defaultLabel();
    if (!enabled || label.isEmpty())
        return {};
    // A right-hand "Cloth_Bottom_01" becomes "Cloth_Bottom_01_R".
    if (m_side != Side::None)
        label += m_side == Side::Right ? "_R" : "_L";
    return {label, PartsColor};
}

QString AvatarPartsItemControl::defaultLabel() const {
    static const QHash<QString, QString> labels{
        {"Hair", "Hair_01"},          {"Face", "Facial_01"},        {"Top", "Cloth_Top_01"},
        {"L_Sleeve", "Cloth_Top_01"}, {"R_Sleeve", "Cloth_Top_01"}, {"Bottom", "Cloth_Bottom_01"},
        {"Shoes", "Cloth_Shoes_01"},
    };
    // A category without an entry, such as "Necklace", gives an empty label and so no sprite.
    return labels.value(m_category);
}
