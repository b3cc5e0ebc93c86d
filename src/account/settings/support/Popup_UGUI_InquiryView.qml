import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Services
import Lumora.Account

DialogFrame {
    id: view
    required property Popup_UGUI_Inquiry popup

    base: popup
    title: Strings.get(340)
    titleName: "t_Title"

    Panel {
        Layout.fillWidth: true
        implicitHeight: 1000

        EmptyState {
            anchors.centerIn: parent
            width: parent.width - 2 * Theme.margin
            visible: !view.popup.loading && !view.popup.page.visible
            emoji: "💌"
            text: Strings.get("inquiry_fallback")
        }
        WebView {
            anchors { fill: parent; margins: Theme.gapSmall }
            color: Theme.surface
            page: view.popup.page
        }
    }

    buttons: [
        SecondaryButton {
            objectName: "bt_FAQ"
            text: Strings.get(397)
            onClicked: view.popup.OnClickFAQ()
        },
        PrimaryButton {
            objectName: "bt_Inquiry"
            enabled: !view.popup.loading
            text: Strings.get("inquiry_send")
            onClicked: view.popup.OnClickInquiry()
        }
    ]
}
