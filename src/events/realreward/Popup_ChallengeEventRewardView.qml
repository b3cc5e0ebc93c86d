import QtQuick
import Lumora.Ui
import Lumora.Content
import Lumora.Events

// The notice of a won prize: its picture and the way to the form.
PopupFrame {
    id: view
    required property Popup_ChallengeEventReward popup

    base: popup
    backgroundColor: Theme.scrim
    onBackgroundTapped: popup.OnClickClose()

    Panel {
        objectName: "go_BodyPivot"
        anchors.centerIn: parent
        width: Theme.contentWidth
        height: title.height + picture.height + get.height + 4 * Theme.gap

        Label {
            id: title
            objectName: "t_Title"
            anchors {
                top: parent.top; left: parent.left; right: parent.right
                margins: Theme.gap; leftMargin: close.width + Theme.gap; rightMargin: close.width + Theme.gap
            }
            horizontalAlignment: Text.AlignHCenter
            text: Strings.get("challenge_event_reward_title")
            size: Theme.textTitle
            strong: true
            wrapMode: Text.Wrap
        }
        IconButton {
            id: close
            objectName: "bt_Close"
            anchors { top: parent.top; right: parent.right; margins: Theme.gapSmall }
            width: Theme.touch
            height: Theme.touch
            glyph: "close"
            color: Theme.ink
            text: Strings.get("common_close")
            onClicked: view.popup.OnClickClose()
        }
        DownloadedImage {
            id: picture
            objectName: "wt_Reward"
            anchors { top: title.bottom; horizontalCenter: parent.horizontalCenter; topMargin: Theme.gap }
            width: Math.min(parent.width - 2 * Theme.gap, 0.45 * view.height)
            height: width
            radius: Theme.radius
            visible: !view.popup.failed
            image: view.popup.picture
        }
        PictureFailedLabel {
            objectName: "tmp_Failed"
            over: picture
            visible: view.popup.failed
            text: Strings.get("challenge_event_reward_picture_failed")
        }
        PrimaryButton {
            id: get
            objectName: "bt_Reward"
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter; bottomMargin: Theme.gap }
            width: parent.width - 2 * Theme.gap
            text: Strings.get("challenge_event_reward_btn_01")
            onClicked: view.popup.OnClickReward()

            Accessible.name: text
        }
    }
}
