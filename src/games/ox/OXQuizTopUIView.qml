import QtQuick
import Lumora.Ui
import Lumora.Games

// The pause button, the time left and the score.
Item {
    id: view
    required property OXQuizTopUI control

    implicitHeight: Theme.barHeight + 2 * Theme.gap

    IconButton {
        objectName: "bt_Pause"
        anchors { left: parent.left; leftMargin: Theme.gap; verticalCenter: parent.verticalCenter }
        glyph: "pause"
        text: Strings.get("1032")
        onClicked: view.control.OnClickClose()
    }
    Row {
        anchors { right: parent.right; rightMargin: Theme.margin; verticalCenter: parent.verticalCenter }
        spacing: 2 * Theme.gap

        Panel {
            width: 260
            height: Theme.barHeight

            Column {
                anchors.centerIn: parent

                Label { anchors.horizontalCenter: parent.horizontalCenter; text: Strings.get("1014"); size: Theme.textTiny; color: Theme.muted }
                Label {
                    id: time
                    objectName: "tmp_RemainTime"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: view.control.remainTime
                    size: Theme.textTitle
                    strong: true
                    color: view.control.timeTone === OXQuizTopUI.Urgent ? Theme.wrong
                         : view.control.timeTone === OXQuizTopUI.Warning ? "#8A5A00" : Theme.ink

                    SequentialAnimation on scale {
                        id: punch
                        running: false
                        NumberAnimation { to: 1.25; duration: 120 }
                        NumberAnimation { to: 1; duration: 880; easing.type: Easing.OutElastic }
                    }
                }
            }
        }
        Panel {
            width: 260
            height: Theme.barHeight
            color: view.control.scoreHigh ? Theme.goldSoft : Theme.surface

            Column {
                anchors.centerIn: parent

                Label { anchors.horizontalCenter: parent.horizontalCenter; text: Strings.get("300"); size: Theme.textTiny; color: Theme.muted }
                Label {
                    id: score
                    objectName: "tmp_Score"
                    anchors.horizontalCenter: parent.horizontalCenter
                    text: view.control.scoreText
                    size: Theme.textTitle
                    strong: true
                    color: view.control.scoreHigh ? "#9C4221" : Theme.ink

                    SequentialAnimation on scale {
                        id: bounce
                        running: false
                        NumberAnimation { to: 1.6; duration: 500; easing.type: Easing.OutExpo }
                        PauseAnimation { duration: 250 }
                        NumberAnimation { to: 1; duration: 500; easing.type: Easing.OutExpo }
                    }
                }
            }
        }
    }

    Connections {
        target: view.control
        function onPunched() { punch.restart() }
        function onScoreChanged() { bounce.restart() }
    }
}
