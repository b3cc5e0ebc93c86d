import QtQuick
import Lumora.Ui
import Lumora.Profile
import Lumora.Lesson

// The experience gauge. What was gained floats up from it, and then stays beside it.
Item {
    id: view

    required property UIResult screen

    implicitHeight: gauge.implicitHeight

    UserExpGageView {
        id: gauge
        objectName: "pb_Level"
        width: parent.width
        control: view.screen.gauge
        gainText: floating.running ? "" : Strings.get("result_exp_gain", view.screen.summary.exp)
    }
    Badge {
        objectName: "sp_ExpEvent"
        anchors { right: parent.right; rightMargin: 220 }
        visible: view.screen.summary.expDoubled
        text: Strings.get("result_exp_doubled")
    }
    Label {
        id: gain
        objectName: "tmp_LevelPoint"
        anchors.right: parent.right
        visible: floating.running
        text: "+" + view.screen.summary.exp
        size: Theme.textTitle
        strong: true
        color: Theme.primary
        scale: 1 + punch.offset

        ParticleBurst { id: sparkle; objectName: "ps_LevelEffect"; reach: 140; particleSize: 40 }
    }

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
    Connections {
        target: view.screen
        function onDirectionStarted() { floating.restart() }
    }
}
