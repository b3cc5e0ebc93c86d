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
    FloatingGain {
        id: floating
        anchors.right: parent.right
        text: "+" + view.screen.summary.exp
    }
    Connections {
        target: view.screen
        function onDirectionStarted() { floating.play() }
    }
}
