import QtQuick
import Lumora.Ui

PopupFrame {
    id: view
    required property Popup_UGUI_Spinner popup

    backgroundColor: popup.dimmed ? Theme.scrim : "transparent"
    takesKeys: false

    Panel {
        objectName: "Loading"
        anchors.centerIn: parent
        width: 220
        height: 220
        visible: view.popup.signShown

        BusySign { anchors.centerIn: parent }
    }
}
