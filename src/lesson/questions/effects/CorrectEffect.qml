import QtQuick
import Lumora.Ui
import Lumora.Lesson

// The sparkle in the middle of something that was right. It shows only while it plays.
Item {
    id: effect
    property alias reach: stars.reach
    // Milliseconds from play() to the sparkle.
    property int delay: 0
    property string sound

    function play(isFreshSound: bool, isSound: bool) {
        sound = !isSound ? "" : isFreshSound ? "SE_Correct" : "SE_ScoreSmash"
        sequence.restart()
    }

    objectName: "CorrectEffect"
    anchors.centerIn: parent
    visible: sequence.running

    ParticleBurst { id: stars; count: 8; reach: 150; colors: [Theme.gold, Theme.correct] }
    Icon {
        id: mark
        // Over the top edge, so that the word stays readable.
        anchors { centerIn: parent; verticalCenterOffset: -0.42 * stars.reach }
        opacity: 0
        scale: motion.size
        text: "auto_awesome"
        size: 0.45 * stars.reach
        color: Theme.gold
    }

    SequentialAnimation {
        id: sequence
        PauseAnimation { duration: effect.delay }
        ScriptAction {
            script: {
                stars.play()
                if (effect.sound !== "")
                    Sounds.play(effect.sound)
            }
        }
        StampMotion { id: motion; mark: mark; strongestOpacity: 0.75; fadeTime: 250 }
    }
}
