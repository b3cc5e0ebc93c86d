#pragma once

#include "avatar/AvatarPartsItemControl.h"
#include "avatar/rig/AvatarFigure.h"

/// The parts avatar, which is put together from items, or a special character, which takes none.
class NewAvatarController : public AvatarFigure {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("CreateAvatar makes it")
public:
    // clang-format off
    enum class AnimationType {
        Idle, Throw, Damaged, Jump, Running, Catch, Greet, Listen, Walk, Success, Talk, Think, Understand, Disappoint,
        ChaseUp, Exam_Pass, Exam_Fail, Landing,
    };
    // clang-format on
    Q_ENUM(AnimationType)

    static constexpr int FirstSpecialIndex = 6000;
    static constexpr int LastSpecialIndex = 6010;

    using AvatarFigure::AvatarFigure;

    /// `parent` owns what these make.
    static NewAvatarController* CreateAvatar(const QList<int>& partsIndex, QObject* parent);
    /// Null unless the index, or the costume's, is a special character's.
    static NewAvatarController* CreateAvatar(int avatarIndex, QObject* parent);
    /// Dresses a parts avatar anew.
    static NewAvatarController* SetNewAvatar(NewAvatarController* avatar, const QList<int>& avatarPartsIndexs);
    /// Gives `avatar` if it is that character already; otherwise its replacement, and `avatar` is destroyed.
    static NewAvatarController* SetNewAvatar(NewAvatarController* avatar, int avatarIndex);
    static bool IsValidNewAvatar(int index);
    /// The avatar that a costume item selects. An avatar's own index is given back.
    static int avatarIndexOf(int costumeOrAvatarIndex);

    void PlayAnimation(AnimationType type, float speed = 1);
    void SetVFX(int vfxIndex);
    /// Only parts and dyes count; with none of them nothing changes.
    void SetParts(bool reset, const QList<int>& indexs);
    void SetParts(bool reset, const Rows<ItemInfo>& parts);
    void SetSkinColor(const QColor& color);
    void SetHairColor(const QColor& color);
    void SetHairGlare(bool active);
    /// Clears the slot of a hair accessory, face accessory or necklace.
    void takeOff(ItemKind accessory);

    AvatarLook look() const override;
    bool hasHairGlare() const override { return m_hasHairGlare && !IsSpeacial && HairParts.enabled; }

    int Index = 0;
    bool IsSpeacial = false;

    // Whoever changes a slot directly emits lookChanged().
    using Side = AvatarPartsItemControl::Side;
    AvatarPartsItemControl HairParts{"Hair", 0x4A3426};
    AvatarPartsItemControl HairBackParts{"HairBack"};
    AvatarPartsItemControl FaceParts{"Face"};
    AvatarPartsItemControl FaceAccessoryParts{"FaceAccessory"};
    AvatarPartsItemControl HairAccessoryParts{"HairAccessory"};
    AvatarPartsItemControl NecklaceParts{"Necklace"};
    AvatarPartsItemControl TopParts{"Top", 0x5553E0};
    AvatarPartsItemControl R_SleeveParts{"R_Sleeve", 0x5553E0};
    AvatarPartsItemControl L_SleeveParts{"L_Sleeve", 0x5553E0};
    AvatarPartsItemControl R_PantsParts{"Bottom", 0x3D4A6B, Side::Right};
    AvatarPartsItemControl L_PantsParts{"Bottom", 0x3D4A6B, Side::Left};
    AvatarPartsItemControl R_ShoesParts{"Shoes"};
    AvatarPartsItemControl L_ShoesParts{"Shoes"};

private:
    /// What the earlier items of a list mean for the later ones.
    struct Dressing {
        bool hasOnePiece = false;
        bool isHairVisible = true;
    };

    void clearSlots();
    void putOn(const ItemInfoPtr& item, Dressing& dressing);
    void putOnHair(const ItemInfoPtr& item, const Dressing& dressing);
    void putOnHairAccessory(const ItemInfoPtr& item, Dressing& dressing);
    void putOnTop(const ItemInfoPtr& item);
    void putOnPants(const ItemInfoPtr& item);

    QColor m_skinColor = AvatarLook().skin;
    bool m_hasHairGlare = true;
};
