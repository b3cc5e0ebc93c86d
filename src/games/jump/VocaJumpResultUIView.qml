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
    goal: Strings.format("/ {0}m", control.goal)
    onRetry: control.OnClickRetry()
    onLeave: control.OnClickClose()
    Row {
        anchors.horizontalCenter: parent.horizontalCenter
        spacing: Theme.gap

        Label { anchors.verticalCenter: parent.verticalCenter; text: Strings.get("jump_answer_count"); color: Theme.muted }
        Label { objectName: "tmp_CorrectAnswerCount"; text: view.control.correctAnswerCount; size: Theme.textTitle; strong: true }
    }
}
