import QtQuick
import Lumora.Ui
import Lumora.Home

// The guide mask with a rim around its hole.
GuideMask {
    id: mask

    objectName: "GuideMask"
    color: Theme.scrim
    // Painted at the size that the screen draws it, not at canvas size.
    textureSize {
        width: Math.max(1, Math.ceil(width * Theme.pixelScale))
        height: Math.max(1, Math.ceil(height * Theme.pixelScale))
    }

    Rectangle {
        objectName: "Hole"
        x: mask.hole.x
        y: mask.hole.y
        width: mask.hole.width
        height: mask.hole.height
        visible: mask.hole.width > 0
        radius: Theme.radiusSmall
        color: "transparent"
        border { color: Theme.gold; width: 8 }
    }
}
