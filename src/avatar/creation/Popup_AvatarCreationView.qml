import QtQuick
import Lumora.Ui
import Lumora.Avatar

PageFrame {
    id: root

    required property Popup_AvatarCreation popup

    base: popup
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

    FitLabel {
        id: heading

        objectName: "t_Title"
        x: Theme.margin
        width: Theme.contentWidth
        height: Theme.barHeight
        horizontalAlignment: Text.AlignHCenter
        text: Strings.get("create_new_avatar_title")
        size: Theme.textLarge
        strong: true
    }
    AvatarMaker {
        anchors { top: heading.bottom; bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        width: Theme.contentWidth
        maker: root.popup
    }
}
