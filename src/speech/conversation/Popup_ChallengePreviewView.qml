import QtQuick
import Lumora.Ui
import Lumora.Speech

PageFrame {
    id: view
    required property Popup_ChallengePreview popup

    title: Strings.get("preview")

    ConversationScenery {
        id: scenery
        x: Theme.margin
        width: Theme.contentWidth
        height: 540
        radius: Theme.radius
        partner: view.popup.partner
        learner: view.popup.speaker
        backgroundUrl: view.popup.backgroundUrl

        Badge {
            objectName: "t_GroupTitle"
            anchors { top: parent.top; topMargin: Theme.gap; horizontalCenter: parent.horizontalCenter }
            visible: text !== ""
            text: view.popup.groupTitle
            size: Theme.textBody
            color: Theme.ink
        }
    }
    ConversationListView {
        anchors { top: scenery.bottom; bottom: parent.bottom }
        width: parent.width
        control: view.popup.lines
    }

    buttons: [
        ListenToAllButton {
            playing: view.popup.lines.playing
            onClicked: view.popup.OnClickListening()
        },
        PrimaryButton {
            objectName: "bt_Exit"
            text: Strings.get("3111")
            onClicked: view.popup.OnClickClose()
        }
    ]
}
