import QtQuick
import Lumora.Ui
import Lumora.Avatar

PageFrame {
    id: root

    required property Popup_AvatarCreation popup

    base: popup
    title: Strings.get("create_new_avatar_title")
    buttons: [
        SecondaryButton {
            objectName: "bt_Random"
            glyph: "shuffle"
            enabled: !root.popup.creating
            text: Strings.get("shuffle")
            onClicked: root.popup.OnClickRandom()
        },
        PrimaryButton {
            objectName: "bt_Complete"
            text: Strings.get("complete")
            enabled: !root.popup.creating
            onClicked: root.popup.OnClickComplete()
        }
    ]

    AvatarMaker {
        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin }
        maker: root.popup.maker
        canChoose: !root.popup.creating
    }
}
