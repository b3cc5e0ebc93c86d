import QtQuick
import Lumora.Ui
import Lumora.Lesson

// A word's hint, over that word. The wider it is, the more it leans towards the middle of its parent.
HintBubble {
    id: tooltip
    property Item target
    readonly property point tip: target ? parent.mapFromItem(target.parent, target.x + target.width * target.scale / 2,
                                                             target.y) : Qt.point(0, 0)
    readonly property real lean: Math.max(0.008, Math.min(0.35, 0.0009 * width - 0.0525))
    readonly property real pivot: tip.x >= parent.width / 2 ? 0.5 + lean : 0.5 - lean

    objectName: "HintTooltip"
    visible: target !== null
    x: Math.max(0, Math.min(parent.width - width, tip.x - pivot * width))
    y: tip.y - height - Theme.gapSmall
    tailX: tip.x - x
}
