import QtQuick
import Lumora.Ui
import Lumora.Speech

// Covers the sentence and the microphone, and leaves the speakers in sight.
PopupFrame {
    id: view
    required property UIResultChallenge popup

    Rectangle {
        id: sheet
        anchors.bottom: parent.bottom
        width: parent.width
        height: 896
        color: Theme.paper

        Column {
            anchors { centerIn: parent; verticalCenterOffset: -Theme.touch }
            width: Theme.contentWidth
            spacing: Theme.gap

            Emoji {
                anchors.horizontalCenter: parent.horizontalCenter
                text: view.popup.passed ? "🏆" : "💪"
                size: 180
            }
            Label {
                objectName: "t_Result"
                width: parent.width
                horizontalAlignment: Text.AlignHCenter
                text: Strings.get(view.popup.passed ? "ui_text_challenge_endingscene_success"
                                                    : "ui_text_challenge_endingscene_fail")
                size: Theme.textLarge
                strong: true
                color: view.popup.passed ? Theme.correct : Theme.ink
            }
            Badge {
                objectName: "go_Unlock"
                anchors.horizontalCenter: parent.horizontalCenter
                visible: view.popup.unlocked
                text: Strings.get("ui_text_challenge_endingscene_unlock")
                size: Theme.textBody
                color: Theme.gold
                textColor: Theme.ink
            }
        }
        PrimaryButton {
            objectName: "bt_Result"
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
            text: Strings.get("ui_text_challenge_EndingScene_Btn")
            onClicked: view.popup.OnClickResult()
        }
    }
    ParticleBurst {
        id: burst
        objectName: view.popup.passed ? "ps_Confetti" : "ps_Tear"
        x: parent.width * 0.72
        y: sheet.y - 300
        count: view.popup.passed ? 28 : 8
        reach: view.popup.passed ? 560 : 200
        duration: 1400
        glyph: view.popup.passed ? "star" : "opacity"
        colors: view.popup.passed ? [Theme.gold, Theme.primary, Theme.wrong, Theme.correct] : [Theme.sky]
    }

    NumberAnimation on opacity { from: 0; to: 1; duration: Theme.normal; onFinished: burst.play() }
}
