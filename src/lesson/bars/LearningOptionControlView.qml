import QtQuick
import Lumora.Ui
import Lumora.Shop
import Lumora.Lesson

Item {
    id: view

    required property LearningOptionControl control

    implicitHeight: 160

    Row {
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        spacing: Theme.gapSmall

        LearningOptionButton {
            id: hint
            objectName: "bt_Hint"
            visible: view.control.shown && view.control.hintShown
            glyph: "lightbulb"
            color: Theme.gold
            text: Strings.get("button_hint")
            onClicked: view.control.OnClickHint()

            Rectangle {
                id: glow
                anchors.centerIn: hint.symbol
                z: -1
                width: 110
                height: width
                radius: width / 2
                color: Theme.goldSoft
                border { color: Theme.gold; width: Theme.stroke }
                opacity: 0
            }
            HintTextBoxTimerView {
                anchors.bottom: parent.top
                x: parent.width / 2 - tailX
                timer: view.control.hintTimer
            }
            ConsumeEffectView {
                x: parent.width / 2
                control: view.control.hintSpend
            }
        }

        LearningOptionButton {
            objectName: "bt_Del"
            visible: view.control.shown && view.control.delShown
            glyph: "backspace"
            text: Strings.get("button_delete")
            onClicked: view.control.OnClickDel()
        }

        LearningOptionButton {
            id: repeat
            objectName: "bt_Repeat"
            visible: view.control.shown && view.control.repeatShown
            glyph: "volume_up"
            text: Strings.get("button_repeat")
            onClicked: view.control.OnClickRepeat()

            ConsumeEffectView {
                x: parent.width / 2
                control: view.control.repeatSpend
            }
        }

        LearningOptionButton {
            id: reset
            objectName: "bt_Reset"
            visible: view.control.shown && view.control.resetShown
            glyph: "replay"
            text: Strings.get("button_reset")
            onClicked: view.control.OnClickReset()

            SequentialAnimation {
                running: reset.visible

                PropertyAction { target: reset.symbol; property: "rotation"; value: 0 }
                PauseAnimation { duration: 3000 }
                NumberAnimation {
                    target: reset.symbol
                    property: "rotation"
                    to: -360
                    duration: 5000
                    easing.type: Easing.InOutCubic
                }
            }
        }

        LearningOptionButton {
            objectName: "bt_RecordedSTT"
            visible: view.control.recordingShown
            glyph: "record_voice_over"
            text: Strings.get("speaking_shadowing_play")
            onClicked: view.control.OnClickRecording()
        }
    }

    SequentialAnimation {
        id: hintFlash

        PropertyAction { target: glow; property: "opacity"; value: 1 }
        NumberAnimation { target: glow; property: "scale"; from: 1.12; to: 1; duration: 200; easing.type: Easing.InCubic }
        NumberAnimation { target: glow; property: "opacity"; to: 0; duration: 1500; easing.type: Easing.InExpo }
    }

    // The sound waves leave the speaker one after the other.
    SequentialAnimation {
        id: waves

        PropertyAction { target: repeat; property: "glyph"; value: "volume_mute" }
        PauseAnimation { duration: 250 }
        PropertyAction { target: repeat; property: "glyph"; value: "volume_down" }
        PauseAnimation { duration: 500 }
        PropertyAction { target: repeat; property: "glyph"; value: "volume_up" }
    }

    Connections {
        target: view.control

        function onHintUsed() { hintFlash.restart() }
        function onRepeatPressed() { waves.restart() }
    }
}
