pragma ComponentBehavior: Bound
import QtQuick
import Lumora.Ui
import Lumora.Avatar

// An effect behind a figure, on its canvas: a halo, or motes that rise around it.
Item {
    id: root

    // As in the effect table, such as "AvatarVFX/Hearts".
    required property string path
    required property real density

    readonly property string name: path.split("/").pop()
    readonly property int moteCount: 7
    property real phase

    Sight { id: sight; item: root }
    NumberAnimation on phase {
        from: 0
        to: 1
        duration: 3200
        loops: Animation.Infinite
        running: sight.lively
    }

    AvatarPiece {
        area: Qt.rect(0, 0, 240, 240)
        layers: root.name === "Halo" ? "Effects/Halo~ffffff" : ""
        density: root.density
        rotation: root.phase * 30
    }

    Repeater {
        model: root.name === "Halo" ? 0 : root.moteCount

        AvatarPiece {
            required property int index
            readonly property real age: (root.phase + index / root.moteCount) % 1

            x: 96 + (index % 2 ? 1 : -1) * (78 + 11 * (index % 3) + 8 * Math.sin(age * 7))
            y: 300 - 250 * age
            area: Qt.rect(0, 0, 48, 48)
            layers: `Effects/${root.name}~ffffff`
            density: root.density
            scale: 0.5 + 0.5 * Math.sin(age * Math.PI)
            opacity: Math.min(1, 3 * Math.sin(age * Math.PI))
        }
    }
}
