import QtQuick

// A jolt that swings about zero and dies away. Add `offset` to whatever should shake: `scale: 1 + punch.offset`.
NumberAnimation {
    id: punch
    property real strength: 1
    // Swings a second.
    property real vibrato: 10
    property real phase
    readonly property int swings: Math.max(2, Math.round(vibrato * duration / 1000))
    readonly property real offset: strength * (1 - phase) * Math.sin(phase * Math.PI * swings)

    target: punch
    property: "phase"
    from: 0
    to: 1
}
