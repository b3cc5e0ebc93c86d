/*
 * Combines a fixed look, found by index, with what the anchors in m_Items hold. The setters decode
 * an accessory word or an effect index and go through SetItem, which updates one anchor and
 * announces the change; look(), auras() and effect() then read the anchors afresh.
 */
#include "avatar/legacy/LegacyAvatarModel.h"

using AccessoryWord::Accessory;

namespace {

/// What an index without art looks like.
constexpr int TemplateIndex = 2001;

AvatarSprite spriteOf(const AvatarItemControl& anchor, Accessory accessory) {
    if (!anchor.isEnabled)
        return {};
    return {AccessoryWord::nameOf(accessory), AccessoryWord::metalOf(anchor.grade)};
}

} // namespace

void AvatarItemControl::EnableItem(bool enable, bool enableAura) {
    isEnabled = enable;
    hasAura = enable && enableAura;
}

void AvatarItemControl::SetSprite(int index) {
    if (index >= 0 && index < std::ssize(AccessoryWord::Grades))
        grade = AccessoryWord::Grades[index];
}

LegacyAvatarModel* LegacyAvatarModel::Create(int AvatarIndex, QObject* parent) {
    auto* avatar = new LegacyAvatarModel(parent);
    // The template comes first because Init keeps the present look when an index has no art;
    // without it, such an avatar would be left with the look it was constructed with.
    avatar->Init(TemplateIndex);
    avatar->Init(AvatarIndex);
    return avatar;
}

void LegacyAvatarModel::Init(int index) {
    AvatarIndex = index;
    m_look = AvatarCharacters::look(index).value_or(m_look);
    emit lookChanged();
}

void LegacyAvatarModel::SetEffect(int index) {
    // Only the enabled flag of the effect's anchor is ever read, so the grade and aura passed here
    // are fillers.
    SetItem(ItemParts::Effect, index >= 0, 0, false);
    if (index >= 0)
        offerEffect(index);
}

void LegacyAvatarModel::SetCrownItem(int accessoryType) {
    setAccessory(ItemParts::Crown, Accessory::Crown, accessoryType);
}

void LegacyAvatarModel::SetSwordItem(int accessoryType) {
    setAccessory(ItemParts::Sword, Accessory::Sword, accessoryType);
}

void LegacyAvatarModel::SetMedalItem(int accessoryType) {
    setAccessory(ItemParts::Medal, Accessory::Medal, accessoryType);
}

void LegacyAvatarModel::SetItem(ItemParts item, bool enable, int index, bool aura) {
    m_Items[int(item)].EnableItem(enable, aura);
    m_Items[int(item)].SetSprite(index);
    emit lookChanged();
    emit effectChanged();
}

AvatarLook LegacyAvatarModel::look() const {
    AvatarLook look = m_look;
    look.crown = spriteOf(anchor(ItemParts::Crown), Accessory::Crown);
    look.sword = spriteOf(anchor(ItemParts::Sword), Accessory::Sword);
    look.medal = spriteOf(anchor(ItemParts::Medal), Accessory::Medal);
    return look;
}

QStringList LegacyAvatarModel::auras() const {
    QStringList names;
    if (anchor(ItemParts::Crown).hasAura)
        names += "Crown";
    if (anchor(ItemParts::Sword).hasAura)
        names += "Sword";
    if (anchor(ItemParts::Medal).hasAura)
        names += "Medal";
    return names;
}

QString LegacyAvatarModel::effect() const {
    return anchor(ItemParts::Effect).isEnabled ? AvatarBase::effect() : QString();
}

void LegacyAvatarModel::setAccessory(ItemParts item, Accessory accessory, int word) {
    // The aura is tried first, so it decides the grade. Word 2112 has bits 6 and 11, a plain gold
    // crown and a bronze crown aura, and gives a bronze crown with its aura. A word with neither
    // leaves the anchor as it was.
    for (const bool aura : {true, false}) {
        if (const auto grade = AccessoryWord::gradeOf(word, accessory, aura))
            return SetItem(item, true, int(*grade), aura);
    }
}
