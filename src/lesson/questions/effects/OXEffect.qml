import QtQuick
import Lumora.Ui
import Lumora.Lesson

// The stamp of a verdict: a ring for right, a cross for wrong. It shows only while it plays.
Item {
    id: effect
    property bool correct: true
    property real ratio: 1
    // Milliseconds from play() to the stamp.
    property int delay: 0

    function play() { sequence.restart() }

    objectName: "OXEffect"
    visible: sequence.running
    scale: (correct ? 2.5 : 1.5) * ratio

    Icon {
        id: mark
        anchors.centerIn: parent
        opacity: 0
        scale: motion.size
        text: effect.correct ? "radio_button_unchecked" : "close"
        size: effect.correct ? 110 : 200
        color: effect.correct ? Theme.correct : Theme.wrong
    }

    SequentialAnimation {
        id: sequence
        PauseAnimation { duration: effect.delay }
        ScriptAction { script: Sounds.play(effect.correct ? "SE_Correct" : "SE_Incorrect") }
        StampMotion { id: motion; mark: mark }
    }
}
