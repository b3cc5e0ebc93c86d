import QtQuick
import Lumora.Ui
import Lumora.Avatar

PageFrame {
    id: root

    required property Popup_SelectAvatar popup

    base: popup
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
        y: Theme.gap
        width: Theme.contentWidth
        height: 20
        visible: root.popup.stepCount > 0
        value: root.popup.step / Math.max(1, root.popup.stepCount)
    }
    FitLabel {
        id: heading

        objectName: "tmp_Title"
        x: Theme.margin
        y: Theme.gap
        width: Theme.contentWidth
        height: Theme.barHeight
        horizontalAlignment: Text.AlignHCenter
        text: Strings.get("create_new_avatar_title")
        size: Theme.textLarge
        strong: true
    }
    AvatarMaker {
        objectName: "newCustomization"
        anchors { top: heading.bottom; bottom: parent.bottom; horizontalCenter: parent.horizontalCenter }
        width: Theme.contentWidth
        maker: root.popup
    }
}
