pragma ComponentBehavior: Bound
import QtQuick
import Lumora.Ui

// A ring of dots that turns while it is visible.
Item {
    id: sign
    property color color: Theme.primary
    readonly property int dots: 8

    implicitWidth: Theme.touch
    implicitHeight: Theme.touch
    Accessible.role: Accessible.Indicator
    Accessible.name: Strings.get("common_loading")

    NumberAnimation on rotation { from: 0; to: 360; duration: 1000; loops: Animation.Infinite; running: sign.visible }

    Repeater {
        model: sign.visible ? sign.dots : 0 // Most lists never load for long: they make no dots.

        Rectangle {
            required property int index
            readonly property real angle: 2 * Math.PI * index / sign.dots
            x: (sign.width - width) / 2 * (1 + Math.cos(angle))
            y: (sign.height - height) / 2 * (1 + Math.sin(angle))
            width: sign.width / 5
            height: width
            radius: width / 2
            color: sign.color
            opacity: (index + 1) / sign.dots
        }
    }
}
