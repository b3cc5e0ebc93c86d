import QtQuick
import Lumora.Shop
import Lumora.Home

// A few pieces that drift down over the building, or up.
BackgroundEffectView {
    required property SeasonParticleControl control

    effect: control.effect
    shown: control.shown
}
