import QtQuick
import Lumora.Ui

PopupFrame {
    id: view
    required property Popup_ToastMessage popup

    modal: false
    opacity: 0

    Rectangle {
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 340 }
        width: Math.min(message.contentWidth, message.implicitWidth) + 2 * Theme.margin
        height: message.height + 2 * Theme.gap
        radius: Theme.radius
        color: Qt.alpha(Theme.ink, 0.94)
        Accessible.role: Accessible.AlertMessage
        Accessible.name: message.text

        RichLabel {
            id: message
            objectName: "tmp_Message"
            anchors.centerIn: parent
            width: Theme.contentWidth - 2 * Theme.margin
            horizontalAlignment: Text.AlignHCenter
            markup: view.popup.message
            color: Theme.inverse
        }
    }

    NumberAnimation { id: fade; target: view; property: "opacity" }

    Connections {
        target: view.popup
        function onFadeRequested(from: real, to: real, milliseconds: int) {
            fade.stop()
            fade.from = from
            fade.to = to
            fade.duration = milliseconds
            fade.start()
        }
    }
}
