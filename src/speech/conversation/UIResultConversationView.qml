import QtQuick
import Lumora.Ui
import Lumora.Speech

PageFrame {
    id: view
    required property UIResultConversation popup

    title: Strings.get("ui_text_result")

    Badge {
        id: course
        anchors.horizontalCenter: parent.horizontalCenter
        text: view.popup.courseName
        size: Theme.textSmall
        color: Theme.goldSoft
        textColor: Theme.ink
    }
    ConversationListView {
        anchors { top: course.bottom; bottom: result.top; margins: Theme.gapSmall }
        width: parent.width
        control: view.popup.lines
        interactiveLines: false
    }
    ChallengeResultUIView {
        id: result
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        control: view.popup.result
        gradeCaption: Strings.get("final_grade")
    }

    buttons: [
        SecondaryButton {
            objectName: "bt_Exit"
            text: Strings.get("ui_text_result_btn_quit")
            onClicked: view.popup.OnClickExit()
        },
        PrimaryButton {
            objectName: "bt_Retry"
            text: Strings.get("ui_text_result_btn_retry")
            onClicked: view.popup.OnClickRetry()
        }
    ]
}
