import QtQuick
import Lumora.Ui

// A guide laid over one item: a ring that pulses and a finger that points, to be tapped. Its place is given as
// anchors and a pivot in fractions of its parent, with y pointing up, and a size; no size fills the parent.
TapArea {
    id: overlay

    property string kind
    property point anchorsMin: Qt.point(0.5, 0.5)
    property point anchorsMax: Qt.point(0.5, 0.5)
    property point pivot: Qt.point(0.5, 0.5)
    property point position: Qt.point(0, 0)
    property point size: Qt.point(0, 0)
    readonly property bool fills: size.x === 0 && size.y === 0
    readonly property real extentX: parent ? parent.width : 0
    readonly property real extentY: parent ? parent.height : 0
    readonly property bool stretchesX: anchorsMin.x !== anchorsMax.x
    readonly property bool stretchesY: anchorsMin.y !== anchorsMax.y
    readonly property real nearX: stretchesX ? anchorsMin.x * extentX + position.x
                                            : anchorsMin.x * extentX + position.x - pivot.x * size.x
    readonly property real farX: stretchesX ? anchorsMax.x * extentX - size.x : nearX + size.x
    readonly property real nearY: stretchesY ? anchorsMin.y * extentY + position.y
                                              : anchorsMin.y * extentY + position.y - pivot.y * size.y
    readonly property real farY: stretchesY ? anchorsMax.y * extentY - size.y : nearY + size.y
    property real pulse

    x: fills ? 0 : nearX
    y: fills ? 0 : extentY - farY
    width: fills ? extentX : farX - nearX
    height: fills ? extentY : farY - nearY
    z: 100
    text: Strings.get("home_guide_next")

    background: Rectangle {
        radius: Theme.radius
        color: "transparent"
        border { color: Theme.gold; width: Theme.strokeStrong + 4 * overlay.pulse }
        opacity: 0.6 + 0.4 * overlay.pulse
    }
    Emoji {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: -24 + 16 * overlay.pulse }
        text: "👆"
        size: 96
    }

    SequentialAnimation on pulse {
        loops: Animation.Infinite
        NumberAnimation { to: 1; duration: Theme.slow }
        NumberAnimation { to: 0; duration: Theme.slow }
    }
}
