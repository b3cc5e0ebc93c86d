import QtQuick
import Lumora.Ui
import Lumora.Home

// A message box alone, without lines or ring, placed where the guide puts it.
GuideTextBox {
    id: box

    objectName: "GuideTextBox_1"
    implicitWidth: panel.width
    implicitHeight: panel.height

    Panel {
        id: panel

        objectName: "sp_Box"
        property real grown: 0
        readonly property real widest: box.maxWidth > 0 ? box.maxWidth : 720

        width: Math.min(widest, words.implicitWidth + 2 * Theme.gap)
        height: words.implicitHeight + 2 * Theme.gap
        color: box.color.a > 0 ? box.color : Theme.surface
        border { color: Theme.primary; width: Theme.strokeStrong }
        transform: Scale { xScale: box.boxScale.x; yScale: box.boxScale.y * panel.grown; origin.x: panel.width / 2; origin.y: panel.height / 2 }

        RichLabel {
            id: words

            objectName: "t_Text"
            x: Theme.gap
            y: Theme.gap
            width: Math.min(implicitWidth, panel.widest - 2 * Theme.gap)
            wrapMode: Text.Wrap
            font.pixelSize: Math.max(Theme.textTiny, box.fontSize)
            markup: box.text
            transform: Scale { origin.x: words.width / 2; origin.y: words.height / 2; xScale: box.boxScale.x; yScale: box.boxScale.y }
        }
    }
    NumberAnimation {
        running: box.visible
        target: panel
        property: "grown"
        from: 0
        to: 1
        duration: 500
        easing.type: Easing.OutQuart
    }
}
