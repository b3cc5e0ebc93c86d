import QtQuick
import Lumora.Ui

// An icon alone, on a disc if it has a `ground`. Give it a `text` for screen readers.
TapArea {
    id: button
    property string glyph
    property color color: Theme.muted
    property color ground: "transparent"
    property int size: 72

    opacity: enabled ? 1 : 0.4
    background: Rectangle {
        radius: height / 2
        color: button.ground
    }
    contentItem: Icon {
        text: button.glyph
        size: button.size
        color: button.color
        scale: button.down ? 0.85 : 1

        Behavior on scale { NumberAnimation { duration: Theme.quick / 2 } }
    }
}
