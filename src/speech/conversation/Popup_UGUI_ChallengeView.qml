import QtQuick
import Lumora.Ui
import Lumora.Speech

PageFrame {
    id: view
    required property Popup_UGUI_Challenge popup

    title: Strings.get(popup.ready ? "ui_text_challenge_room" : "ui_text_result")

    Badge {
        id: course
        objectName: "t_CourseName"
        anchors.horizontalCenter: parent.horizontalCenter
        text: view.popup.courseName
        size: Theme.textSmall
        color: Theme.goldSoft
        textColor: Theme.ink
    }
    ConversationListView {
        anchors { top: course.bottom; topMargin: Theme.gapSmall; bottom: panels.top; bottomMargin: Theme.gapSmall }
        width: parent.width
        control: view.popup.lines
    }
    Column {
        id: panels
        anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }

        ChallengeOptionUIView {
            visible: view.popup.optionsShown
            control: view.popup.options
            rolesOnly: view.popup.test
        }
        ChallengeResultUIView {
            visible: !view.popup.ready
            control: view.popup.result
        }
    }

    buttons: [
        ListenToAllButton {
            visible: view.popup.listenShown
            playing: view.popup.lines.playing
            onClicked: view.popup.OnClickListening()
        },
        PrimaryButton {
            objectName: "bt_Retry"
            visible: view.popup.startShown
            enabled: !view.popup.lines.playing
            text: Strings.get(view.popup.ready ? "challengeCourse_quizroom_btn" : "ui_text_result_btn_retry")
            onClicked: view.popup.OnClickRetry()
        }
    ]
}
