import QtQuick
import Lumora.Ui
import Lumora.Avatar

// What one fighter on the stage does as its side attacks and is hit: the avatar's moves at their times, and the
// cloud of a defeat.
Item {
    id: motion
    required property Avatar fighter
    // A fighter who falls turns away from the other; the next battle puts them back.
    property bool turned: false

    function attack() { stopAll(); punches.restart() }
    function finalAttack() { stopAll(); punches.restart(); victory.restart() }
    function hit() { stopAll(); blows.restart() }
    function finalHit() { stopAll(); finalBlows.restart() }
    function stand() { stopAll(); turned = false }
    function fall() { fighter.play("Defeat"); turned = true; defeatCloud.play() }
    function stopAll() {
        for (const each of [punches, victory, blows, finalBlows])
            each.stop()
    }

    anchors.fill: parent

    Item {
        objectName: "ps_defeat"
        anchors.centerIn: parent
        ParticleBurst { id: defeatCloud; count: 8; reach: 200; duration: 1200; glyph: "cloud"; colors: [Theme.muted] }
    }

    // Three punches at 0.25, 0.5 and 0.75 s.
    SequentialAnimation {
        id: punches
        PauseAnimation { duration: 250 }
        ScriptAction { script: motion.fighter.play("Attack") }
        PauseAnimation { duration: 250 }
        ScriptAction { script: motion.fighter.play("Attack") }
        PauseAnimation { duration: 250 }
        ScriptAction { script: motion.fighter.play("Attack") }
    }
    SequentialAnimation {
        id: victory
        PauseAnimation { duration: 2500 }
        ScriptAction { script: motion.fighter.play("Victory") }
    }
    // The blows land at 0.75, 1.0 and 1.25 s.
    SequentialAnimation {
        id: blows
        PauseAnimation { duration: 750 }
        ScriptAction { script: motion.fighter.play("Hit") }
        PauseAnimation { duration: 250 }
        ScriptAction { script: motion.fighter.play("Hit") }
        PauseAnimation { duration: 250 }
        ScriptAction { script: motion.fighter.play("Hit") }
    }
    // The final blows at 0.5, 0.75 and 1.0 s, and the fall at 3.0 s, turning away.
    SequentialAnimation {
        id: finalBlows
        PauseAnimation { duration: 500 }
        ScriptAction { script: motion.fighter.play("Hit") }
        PauseAnimation { duration: 250 }
        ScriptAction { script: motion.fighter.play("Hit") }
        PauseAnimation { duration: 250 }
        ScriptAction { script: motion.fighter.play("Hit") }
        PauseAnimation { duration: 2000 }
        ScriptAction { script: motion.fall() }
    }
}
