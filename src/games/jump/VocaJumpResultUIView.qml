import QtQuick
import Lumora.Ui
import Lumora.Games

// The altitude against the goal, with the words completed.
UnitResultFrame {
    id: view
    required property VocaJumpResultUI control

    objectName: "VocaJumpResultUI"
    score: control.score
    isSuccess: control.isSuccess
    retryGoldKey: control.retryGoldKey
    buttonsShown: control.buttonsShown
    onRetry: control.OnClickRetry()
    onLeave: control.OnClickClose()

    Label {
        objectName: "tmp_Cutline"
        anchors.horizontalCenter: parent.horizontalCenter
        text: Strings.format("/ {0}m", view.control.goal)
        color: Theme.muted
    }
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap

        Label { anchors.verticalCenter: parent.verticalCenter; text: Strings.get("jump_answer_count"); color: Theme.muted }
        Label { objectName: "tmp_CorrectAnswerCount"; text: view.control.correctAnswerCount; size: Theme.textTitle; strong: true }
    }
}
