/*
 * Reads an accessory word and hangs on the model what its bits name. Every attach goes through
 * AttachItem, which asks IsItem whether the word holds the named item and then works out its
 * texture and glow size. The item's name steers each step: an "Aura" at its end selects the aura
 * bits, and the rest selects the accessory. Nothing is remembered between calls; the result
 * depends on the word and the name alone.
 */
#include "avatar/model3d/AvatarItemUtil.h"

#include "avatar/model3d/AvatarModel.h"

#include <algorithm>

using namespace AccessoryWord;

namespace AvatarItemUtil {
namespace {

// Head and Hand are built from Neck at start-up, so Neck must stay defined above them.
const QString Neck = "Avatar/Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Neck";
const QString Head = Neck + "/Bip001 Head";
const QString Hand = Neck + "/Bip001 L Clavicle/Bip001 L UpperArm/Bip001 L Forearm/Bip001 L Hand";

constexpr float SilverAuraScale = 0.75f;
constexpr float BronzeAuraScale = 0.5f;

bool holdsEither(int word, Accessory accessory, Grade grade) {
    return holds(word, accessory, grade, false) || holds(word, accessory, grade, true);
}

bool holdsGrade(int word, Grade grade) {
    return std::ranges::any_of(Accessories, [=](Accessory accessory) { return holdsEither(word, accessory, grade); });
}

// Judges the whole word, not one item, and asks for silver before bronze. Word 136 has bits 3 and
// 7, a gold medal aura and a plain silver crown, so the medal's aura gets 0.75.
float auraScale(int word) {
    if (IsSilverItem(word))
        return SilverAuraScale;
    return IsBronzeItem(word) ? BronzeAuraScale : 1;
}

} // namespace

void SetItems(AvatarModel& model, int accessoryType) {
    for (const auto attach : {AttachMedal, AttachCrown, AttachSword, AttachMedalAura, AttachCrownAura, AttachSwordAura})
        attach(model, accessoryType);
}

void SetTexture(AvatarModel& model, int avatarIndex) {
    model.SetTexture(avatarIndex);
}

bool AttachItem(AvatarModel& model, int accessoryType, const QString& itemName, const QString& attachPath) {
    // Past this test the texture path below cannot be empty, since an item that the word holds has
    // a grade.
    if (!IsItem(accessoryType, itemName))
        return false;
    model.attach(itemName, {.attachPath = attachPath,
                            .texture = AvatarModel::textureAt(GetTexturePathByAccessoryType(accessoryType, itemName)),
                            .particleScale = itemName.endsWith("Aura") ? auraScale(accessoryType) : 1});
    return true;
}

bool AttachMedal(AvatarModel& model, int accessoryType) {
    return AttachItem(model, accessoryType, "Medal", Neck);
}

bool AttachCrown(AvatarModel& model, int accessoryType) {
    return AttachItem(model, accessoryType, "Crown", Head);
}

bool AttachSword(AvatarModel& model, int accessoryType) {
    return AttachItem(model, accessoryType, "Sword", Hand);
}

bool AttachMedalAura(AvatarModel& model, int accessoryType) {
    return AttachItem(model, accessoryType, "MedalAura", Neck);
}

bool AttachCrownAura(AvatarModel& model, int accessoryType) {
    return AttachItem(model, accessoryType, "CrownAura", Head);
}

bool AttachSwordAura(AvatarModel& model, int accessoryType) {
    return AttachItem(model, accessoryType, "SwordAura", Hand);
}

QString GetTexturePathByAccessoryType(int accessoryType, const QString& itemName) {
    for (const Accessory accessory : Accessories) {
        for (const Grade grade : Grades) {
            // Using contains lets "MedalAura" find the medal's textures, so an item and its aura
            // share them. Word 128 has bit 7, a silver crown, and gives
            // "Avatar/Items/Textures/Crown_2", as the files count from 1.
            if (itemName.contains(nameOf(accessory)) && holdsEither(accessoryType, accessory, grade))
                return QString("Avatar/Items/Textures/%1_%2").arg(nameOf(accessory)).arg(int(grade) + 1);
        }
    }
    return {};
}

bool IsItem(int accessoryType, const QString& itemName) {
    return std::ranges::any_of(Accessories, [&](Accessory accessory) {
        // The name must match exactly here, so any other name gives false whatever the word.
        const bool aura = itemName == nameOf(accessory) + "Aura";
        return (aura || itemName == nameOf(accessory)) && gradeOf(accessoryType, accessory, aura);
    });
}

bool IsMedalItem(int accessoryType) {
    return IsItem(accessoryType, "Medal");
}

bool IsCrownItem(int accessoryType) {
    return IsItem(accessoryType, "Crown");
}

bool IsSwordItem(int accessoryType) {
    return IsItem(accessoryType, "Sword");
}

bool IsMedalAuraItem(int accessoryType) {
    return IsItem(accessoryType, "MedalAura");
}

bool IsCrownAuraItem(int accessoryType) {
    return IsItem(accessoryType, "CrownAura");
}

bool IsSwordAuraItem(int accessoryType) {
    return IsItem(accessoryType, "SwordAura");
}

bool IsAuraItem(int accessoryType) {
    return IsMedalAuraItem(accessoryType) || IsCrownAuraItem(accessoryType) || IsSwordAuraItem(accessoryType);
}

bool IsNormalItem(int accessoryType) {
    return IsMedalItem(accessoryType) || IsCrownItem(accessoryType) || IsSwordItem(accessoryType);
}

// The three grade tests do not exclude one another: each looks through all accessories and their
// auras, so word 136 is both gold and silver.
bool IsGoldItem(int accessoryType) {
    return holdsGrade(accessoryType, Grade::Gold);
}

bool IsSilverItem(int accessoryType) {
    return holdsGrade(accessoryType, Grade::Silver);
}

bool IsBronzeItem(int accessoryType) {
    return holdsGrade(accessoryType, Grade::Bronze);
}

} // namespace AvatarItemUtil
