import QtQuick
import Lumora.Ui
import Lumora.Content
import Lumora.Lab

PopupFrame {
    id: view
    required property Popup_TextureEvent popup

    base: popup
    backgroundColor: Theme.scrim
    onBackgroundTapped: popup.OnClickClose()

    Panel {
        objectName: "go_BodyPivot"
        anchors.centerIn: parent
        width: Theme.contentWidth
        height: picture.height + close.height + 3 * Theme.gap

        DownloadedImage {
            id: picture
            objectName: "wt_Texutre"
            anchors { top: parent.top; horizontalCenter: parent.horizontalCenter; topMargin: Theme.gap }
            width: parent.width - 2 * Theme.gap
            height: ready ? Math.min(0.6 * view.height, width * implicitHeight / implicitWidth) : width * 9 / 16
            visible: !view.popup.failed
            opacity: view.popup.loaded ? 1 : 0
            image: view.popup.picture
        }
        PictureFailedLabel {
            objectName: "tmp_Failed"
            over: picture
            visible: view.popup.failed
        }
        BusySign {
            anchors.centerIn: picture
            visible: !view.popup.loaded
        }
        PrimaryButton {
            id: close
            objectName: "bt_Close"
            anchors { bottom: parent.bottom; horizontalCenter: parent.horizontalCenter; bottomMargin: Theme.gap }
            width: parent.width - 2 * Theme.gap
            text: Strings.get("common_close")
            onClicked: view.popup.OnClickClose()
        }
    }
}
