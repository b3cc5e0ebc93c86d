import QtQuick
import Lumora.Ui
import Lumora.Content
import Lumora.Profile

PopupFrame {
    id: view
    required property Popup_Portrait popup

    backgroundColor: Theme.scrim
    onBackgroundTapped: popup.OnClickClose()

    Panel {
        anchors.centerIn: parent
        width: 720
        height: width
        radius: Theme.radiusLarge

        NumberAnimation on scale { from: 0.3; to: 1; duration: Theme.normal; easing.type: Easing.OutBack }

        DownloadedImage {
            objectName: "m_Image"
            anchors { fill: parent; margins: Theme.gapSmall }
            image: view.popup.image
            crop: true
            radius: Theme.radius
        }
    }
}
