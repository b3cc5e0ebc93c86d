import QtQuick
import Lumora.Ui

// A message that pops up where it is placed, then rises and fades. It shows only while it plays.
RichLabel {
    id: message
    property real rise

    // The sound may be empty.
    function play(content: string, soundName: string) {
        markup = content
        if (soundName !== "")
            Sounds.play(soundName)
        sequence.restart()
    }

    objectName: "T_HudMessage"
    visible: sequence.running
    size: Theme.textTitle
    strong: true
    color: Theme.primary
    scale: 1 + punch.offset
    transform: Translate { y: -message.rise }

    SequentialAnimation {
        id: sequence
        PropertyAction { target: message; property: "rise"; value: 0 }
        ParallelAnimation {
            Punch { id: punch; strength: 0.25; vibrato: 3; duration: 100 }
            NumberAnimation { target: message; property: "opacity"; from: 0; to: 1; duration: 100 }
        }
        ParallelAnimation {
            NumberAnimation { target: message; property: "rise"; to: 100; duration: 2000; easing.type: Easing.InCubic }
            NumberAnimation { target: message; property: "opacity"; to: 0; duration: 2000; easing.type: Easing.InCubic }
        }
    }
}
