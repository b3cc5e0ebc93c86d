import QtQuick
import Lumora.Ui
import Lumora.Avatar

PageFrame {
    id: root

    required property Popup_SelectAvatar popup

    base: popup
    title: Strings.get("create_new_avatar_title")
    titleName: "tmp_Title"
    buttons: [
        SecondaryButton {
            objectName: "bt_Previous"
            visible: root.popup.showsPrevious
            text: Strings.get("avatar_step_back")
            onClicked: root.popup.OnClickPrevious()
        },
        PrimaryButton {
            objectName: "bt_Next"
            visible: root.popup.showsNext
            text: Strings.get("avatar_step_next")
            onClicked: root.popup.OnClickClose()
        }
    ]

    Gauge {
        objectName: "step"
        x: Theme.margin
        width: Theme.contentWidth
        height: 20
        visible: root.popup.stepCount > 0
        value: root.popup.step / Math.max(1, root.popup.stepCount)
    }
    AvatarMaker {
        objectName: "newCustomization"
        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin; topMargin: Theme.margin }
        maker: root.popup.maker
    }
}
