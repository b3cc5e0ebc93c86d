import QtQuick
import Lumora.Ui

// Slams a mark down, lets it bounce and rest, and fades it. Bind the mark's scale to `size`.
SequentialAnimation {
    id: motion
    required property Item mark
    property real strongestOpacity: 1
    property int fadeTime: 500
    property real fall: 1
    readonly property real size: fall + bounce.offset

    ParallelAnimation {
        NumberAnimation { target: motion; property: "fall"; from: 3; to: 1; duration: 100 }
        NumberAnimation { target: motion.mark; property: "opacity"; from: 0; to: motion.strongestOpacity; duration: 100 }
    }
    Punch { id: bounce; strength: 0.5; vibrato: 3; duration: 250; easing.type: Easing.OutQuad }
    PauseAnimation { duration: 750 }
    NumberAnimation { target: motion.mark; property: "opacity"; to: 0; duration: motion.fadeTime }
}
