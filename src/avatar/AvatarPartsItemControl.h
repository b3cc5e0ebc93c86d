#pragma once

#include "avatar/rig/AvatarLook.h"
#include "tables/ItemTable.h"

/// One slot of the parts avatar: the item in it, and the sprite that it shows for that item.
class AvatarPartsItemControl {
public:
    enum class Side { None, Right, Left };

    explicit AvatarPartsItemControl(QString category, QColor color = Qt::white, Side side = Side::None);

    /// No item clears the slot, which keeps its tint.
    void Init(const ItemInfoPtr& info = {}, const QColor& color = Qt::white);

    bool holds(ItemKind kind) const { return Info && Info->ItemKind() == kind; }
    AvatarSprite sprite() const;

    ItemInfoPtr Info;
    QColor PartsColor;
    bool enabled = true;

private:
    QString defaultLabel() const;

    QString m_category;
    Side m_side;
};
