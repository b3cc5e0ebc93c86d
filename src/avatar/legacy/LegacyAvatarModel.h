#pragma once

#include "avatar/legacy/AccessoryWord.h"
#include "avatar/legacy/AvatarBase.h"

/// One of the legacy avatar's anchors for an item.
struct AvatarItemControl {
    void EnableItem(bool enable, bool enableAura);
    /// An index that is no grade leaves the sprite as it was.
    void SetSprite(int index);

    bool isEnabled = false;
    bool hasAura = false;
    AccessoryWord::Grade grade{};
};

/// The avatar of the older costumes and of the robots: a fixed look for each index, with a crown, a sword and a medal
/// that can be won.
class LegacyAvatarModel : public AvatarBase {
    Q_OBJECT
public:
    enum class ItemParts { Crown, Sword, Medal, Card, Effect };

    using AvatarBase::AvatarBase;

    /// `parent` owns it.
    static LegacyAvatarModel* Create(int AvatarIndex, QObject* parent);
    /// An index without art leaves the look as it was.
    void Init(int index);

    void SetItems(int /*accessoryType*/, int vfxIndex) { SetEffect(vfxIndex); }
    /// Below 0 hides the effect; 0 takes it off.
    void SetEffect(int index);
    void SetCrownItem(int accessoryType);
    void SetSwordItem(int accessoryType);
    void SetMedalItem(int accessoryType);
    void SetItem(ItemParts item, bool enable, int index, bool aura);

    AvatarLook look() const override;
    QStringList auras() const override;
    QString effect() const override;

private:
    void setAccessory(ItemParts item, AccessoryWord::Accessory accessory, int word);
    const AvatarItemControl& anchor(ItemParts item) const { return m_Items[int(item)]; }

    AvatarLook m_look;
    std::array<AvatarItemControl, int(ItemParts::Effect) + 1> m_Items;
};
