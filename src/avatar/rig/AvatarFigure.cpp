/*
 * Keeps the size, facing, effect and visibility that the kinds of avatar share and signals changes
 * to whatever draws them, while triggers go on to the animator.
 */
#include "avatar/rig/AvatarFigure.h"

#include "avatar/rig/AvatarSprites.h"
#include "tables/shop/CosmeticTables.h"

AvatarFigure::AvatarFigure(QObject* parent) : QObject(parent) {
    AvatarSprites::install();
}

void AvatarFigure::SetScaleDirection(float sizeScale, bool turnLeft) {
    m_localScale = {turnLeft ? sizeScale : -sizeScale, sizeScale, sizeScale};
    emit localScaleChanged();
}

void AvatarFigure::playTrigger(const char* trigger, float speed) {
    m_animator.setSpeed(speed);
    m_animator.SetTrigger(trigger);
}

void AvatarFigure::replaceEffect(int vfxIndex) {
    const auto row = AvatarVFXTable::GetAvatarVFX(vfxIndex);
    m_effect = row ? row->VFXPath : QString();
    emit effectChanged();
}

void AvatarFigure::offerEffect(int vfxIndex) {
    // With an effect showing, index 3 changes nothing and 0 clears it; with none showing, 3 is put
    // on.
    if (vfxIndex == 0 || m_effect.isEmpty())
        replaceEffect(vfxIndex);
}

void AvatarFigure::setActive(bool isActive) {
    if (std::exchange(m_isActive, isActive) != isActive)
        emit activeChanged();
}
