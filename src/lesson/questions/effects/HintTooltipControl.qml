import QtQuick
import Lumora.Ui
import Lumora.Lesson

// A word's hint, over that word, or under it where it would hide the line above. The wider it is, the more it leans
// towards the middle of its parent.
HintBubble {
    id: tooltip
    property Item target
    readonly property bool under: target !== null && target.y > target.height / 2
    readonly property point tip: target ? parent.mapFromItem(target.parent, target.x + target.width * target.scale / 2,
                                                             target.y + (under ? target.height * target.scale : 0))
                                        : Qt.point(0, 0)
    readonly property real lean: Math.max(0.008, Math.min(0.35, 0.0009 * width - 0.0525))
    readonly property real pivot: tip.x >= parent.width / 2 ? 0.5 + lean : 0.5 - lean

    objectName: "HintTooltip"
    visible: target !== null
    x: Math.max(0, Math.min(parent.width - width, tip.x - pivot * width))
    y: under ? tip.y + Theme.gapSmall : tip.y - height - Theme.gapSmall
    tailX: tip.x - x
    tailUp: under
}
