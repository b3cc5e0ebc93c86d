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
            text: Strings.get("shuffle")
            onClicked: root.popup.OnClickRandom()
        },
        PrimaryButton {
            objectName: "bt_Complete"
            text: Strings.get("complete")
            onClicked: root.popup.OnClickComplete()
        }
    ]

    AvatarMaker {
        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin }
        maker: root.popup.maker
    }
}
