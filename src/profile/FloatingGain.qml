import QtQuick
import Lumora.Ui

// Experience that was just gained: it jolts, sparkles, and floats up from the top of its parent.
Label {
    id: gain
    readonly property alias running: floating.running

    function play() { floating.restart() }

    objectName: "tmp_LevelPoint"
    visible: running
    size: Theme.textTitle
    strong: true
    color: Theme.primary
    scale: 1 + punch.offset

    ParticleBurst { id: sparkle; objectName: "ps_LevelEffect"; reach: 140; particleSize: 40 }

    ParallelAnimation {
        id: floating
        ScriptAction { script: sparkle.play() }
        Punch { id: punch; strength: 0.5; vibrato: 5; duration: 125 }
        NumberAnimation { target: gain; property: "y"; from: 0; to: -100; duration: 2000; easing.type: Easing.InCubic }
        SequentialAnimation {
            NumberAnimation { target: gain; property: "opacity"; from: 0; to: 1; duration: 125 }
            PauseAnimation { duration: 875 }
            NumberAnimation { target: gain; property: "opacity"; to: 0; duration: 1000; easing.type: Easing.InCubic }
        }
    }
}
