#pragma once

#include "avatar/legacy/AccessoryWord.h"

class AvatarModel;

/// Hangs medals, crowns, swords and their auras on the 3D model, as an accessory word says. The items are named
/// "Medal", "MedalAura", "Crown" and so on.
namespace AvatarItemUtil {

void SetItems(AvatarModel& model, int accessoryType);
void SetTexture(AvatarModel& model, int avatarIndex);

/// Each gives false, and attaches nothing, unless the word holds that item.
bool AttachItem(AvatarModel& model, int accessoryType, const QString& itemName, const QString& attachPath);
bool AttachMedal(AvatarModel& model, int accessoryType);
bool AttachCrown(AvatarModel& model, int accessoryType);
bool AttachSword(AvatarModel& model, int accessoryType);
bool AttachMedalAura(AvatarModel& model, int accessoryType);
bool AttachCrownAura(AvatarModel& model, int accessoryType);
bool AttachSwordAura(AvatarModel& model, int accessoryType);

/// Of the best grade that the word holds of the accessory or its aura; empty for none.
QString GetTexturePathByAccessoryType(int accessoryType, const QString& itemName);

bool IsItem(int accessoryType, const QString& itemName);
bool IsMedalItem(int accessoryType);
bool IsCrownItem(int accessoryType);
bool IsSwordItem(int accessoryType);
bool IsMedalAuraItem(int accessoryType);
bool IsCrownAuraItem(int accessoryType);
bool IsSwordAuraItem(int accessoryType);
bool IsAuraItem(int accessoryType);
bool IsNormalItem(int accessoryType);
bool IsGoldItem(int accessoryType);
bool IsSilverItem(int accessoryType);
bool IsBronzeItem(int accessoryType);

} // namespace AvatarItemUtil
