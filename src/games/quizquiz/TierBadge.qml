import QtQuick
import Lumora.Ui

// The badge of a contest tier: bronze, silver, gold, platinum or master.
Rectangle {
    id: badge
    property int grade: 0
    readonly property var faces: ["#C9834A", "#B8C2CC", "#F2C230", "#7FD3D0", "#B07CF2"]
    readonly property var glyphs: ["\u2605", "\u2605\u2605", "\u2605\u2605\u2605", "\u25C6", "\u265B"]

    implicitWidth: 96
    implicitHeight: 96
    radius: width / 2
    color: faces[Math.max(0, Math.min(grade, 4))]
    border { color: Qt.darker(color, 1.4); width: 6 }

    Label {
        anchors.centerIn: parent
        text: badge.glyphs[Math.max(0, Math.min(badge.grade, 4))]
        size: badge.width * 0.3
        color: "white"
        strong: true
    }
}
