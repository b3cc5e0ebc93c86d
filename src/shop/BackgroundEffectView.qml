pragma ComponentBehavior: Bound
import QtQuick
import Lumora.Ui

// A background effect's pieces drifting down, or up, across the item.
Item {
    id: view

    property string effect
    property bool shown: true
    readonly property string piece: ({ Petals: "🌸", Snow: "❄️", Leaves: "🍂", Fireflies: "✨", Bubbles: "🫧" })[effect] ?? ""
    readonly property bool rising: effect === "Fireflies" || effect === "Bubbles"
    property real time

    objectName: "BgParticle"
    visible: shown && piece !== ""
    // The pieces fade away while the game rests, rather than hang still in the air, and drift back at a touch.
    opacity: sight.lively ? 1 : 0
    Behavior on opacity { NumberAnimation { duration: 800 } }

    Sight { id: sight; item: view }
    NumberAnimation on time {
        running: sight.clear && view.opacity > 0
        from: 0
        to: 1
        duration: 14000
        loops: Animation.Infinite
    }
    Repeater {
        model: view.visible ? 18 : 0

        Emoji {
            required property int index
            readonly property real phase: (view.time + index * 0.382) % 1

            x: (index + 0.5) / 18 * view.width + 50 * Math.sin(6 * Math.PI * phase + index)
            y: (view.rising ? 1 - phase : phase) * (view.height + size) - size
            rotation: 360 * phase
            opacity: 0.8
            text: view.piece
            size: 30 + index % 3 * 10
        }
    }
}
