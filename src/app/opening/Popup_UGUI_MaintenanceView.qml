import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.App

DialogFrame {
    id: view
    required property Popup_UGUI_Maintenance popup

    title: Strings.get("notice_title_server_maintenance")

    Rectangle {
        objectName: view.popup.urgent ? "emergency" : "server"
        Layout.fillWidth: true
        implicitHeight: 280
        radius: Theme.radius
        color: view.popup.urgent ? Theme.wrongSoft : Theme.skySoft

        Emoji { anchors.centerIn: parent; text: view.popup.urgent ? "🚨" : "🛠️"; size: 160 }
    }
    Label {
        Layout.fillWidth: true
        horizontalAlignment: Text.AlignHCenter
        text: Strings.get("notice_desc_server_maintenance")
    }
    Label {
        objectName: "t_Time"
        Layout.fillWidth: true
        visible: view.popup.time !== ""
        horizontalAlignment: Text.AlignHCenter
        text: Strings.get("notice_time_server_maintenance", view.popup.time)
        strong: true
        color: Theme.primary
    }

    buttons: PrimaryButton { objectName: "bt_Quit"; text: Strings.get("710"); onClicked: view.popup.OnClickQuit() }
}
