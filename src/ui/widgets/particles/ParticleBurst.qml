pragma ComponentBehavior: Bound
import QtQuick
import Lumora.Ui

// Small icons that fly out from a point and fade, each time play() is called.
Item {
    id: burst
    property int count: 12
    property real reach: 220
    property int particleSize: 56
    property string glyph: "star"
    property var colors: [Theme.gold]
    property alias duration: flight.duration
    property real progress
    readonly property alias alive: flight.running

    function play() { flight.restart() }

    anchors.centerIn: parent

    NumberAnimation { id: flight; target: burst; property: "progress"; from: 0; to: 1; duration: 800 }

    Repeater {
        model: burst.alive ? burst.count : 0

        Icon {
            required property int index
            readonly property real angle: 2 * Math.PI * (index + Math.random() / 2) / burst.count
            readonly property real speed: 0.6 + Math.random() * 0.4
            readonly property real distance: burst.reach * speed * (1 - Math.pow(1 - burst.progress, 3))
            x: distance * Math.cos(angle) - width / 2
            y: distance * Math.sin(angle) - height / 2
            text: burst.glyph
            size: burst.particleSize * speed
            color: burst.colors[index % burst.colors.length]
            opacity: Math.min(1, 3 * (1 - burst.progress))
        }
    }
}
