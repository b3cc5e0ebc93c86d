import QtQuick
import Lumora.Ui
import Lumora.Home

// A message joined by two lines to a ring at this item's place, which is what it points at.
GuideTextBox {
    id: box

    objectName: "GuideTextBox"

    Item {
        id: drawn

        transform: Scale { xScale: box.boxScale.x; yScale: box.boxScale.y }

        Rectangle {
            id: ring

            objectName: "sp_Ring"
            x: -width / 2
            y: -height / 2
            width: 160
            height: 160
            radius: width / 2
            color: "transparent"
            border { color: Theme.gold; width: 10 }
        }
        Rectangle {
            id: line0

            objectName: "sp_Line_0"
            property real grown: 0

            x: -width / 2
            y: -height
            width: 8
            height: box.lineHeight
            color: box.color.a > 0 ? box.color : Theme.gold
            transform: Scale { origin.y: line0.height; yScale: line0.grown }
        }
        Rectangle {
            id: line1

            objectName: "sp_Line_1"
            property real grown: 0

            x: -width / 2
            y: -box.lineHeight - height
            width: 8
            height: box.line2Height
            rotation: 35
            transformOrigin: Item.Bottom
            color: line0.color
            transform: Scale { origin.y: line1.height; yScale: line1.grown }
        }
        Panel {
            id: panel

            objectName: "sp_Box"
            property real grown: 0
            readonly property real widest: box.maxWidth > 0 ? box.maxWidth : 720

            x: line1.x + Math.sin(35 * Math.PI / 180) * line1.height - width / 3
            y: line1.y + line1.height - Math.cos(35 * Math.PI / 180) * line1.height - height
            width: Math.min(widest, words.implicitWidth + 2 * Theme.gap)
            height: box.maxHeight > 0 ? Math.min(box.maxHeight, words.implicitHeight + 2 * Theme.gap)
                                      : words.implicitHeight + 2 * Theme.gap
            color: box.color.a > 0 ? box.color : Theme.surface
            border { color: Theme.primary; width: Theme.strokeStrong }
            transform: Scale { origin.y: panel.height; yScale: panel.grown }

            RichLabel {
                id: words

                objectName: "t_Text"
                x: Theme.gap
                y: Theme.gap
                width: Math.min(implicitWidth, panel.widest - 2 * Theme.gap)
                wrapMode: Text.Wrap
                font.pixelSize: Math.max(Theme.textTiny, box.fontSize)
                fontSizeMode: box.autoSize ? Text.Fit : Text.FixedSize
                minimumPixelSize: Theme.textTiny
                markup: box.text
                transform: Scale {
                    origin.x: words.width / 2
                    origin.y: words.height / 2
                    xScale: box.boxScale.x
                    yScale: box.boxScale.y
                }
            }
        }
    }

    // The lines grow one after the other, then the box opens; the ring pulses for as long as the box shows.
    SequentialAnimation {
        running: box.visible
        PauseAnimation { duration: 250 }
        NumberAnimation { target: line0; property: "grown"; from: 0; to: 1; duration: 250; easing.type: Easing.InOutSine }
        NumberAnimation { target: line1; property: "grown"; from: 0; to: 1; duration: 250; easing.type: Easing.InOutSine }
        NumberAnimation { target: panel; property: "grown"; from: 0; to: 1; duration: 500; easing.type: Easing.OutQuart }
    }
    SequentialAnimation {
        running: box.visible
        loops: Animation.Infinite
        PropertyAction { target: ring; properties: "scale,opacity"; value: 0 }
        PropertyAction { target: ring; property: "opacity"; value: 1 }
        PauseAnimation { duration: 1250 }
        ParallelAnimation {
            NumberAnimation { target: ring; property: "scale"; from: 0; to: 0.5; duration: 1250; easing.type: Easing.OutExpo }
            NumberAnimation { target: ring; property: "opacity"; from: 1; to: 0; duration: 1250; easing.type: Easing.OutSine }
        }
    }
}
