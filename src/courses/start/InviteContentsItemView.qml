import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Courses

Panel {
    id: view
    required property InviteContentsItem item

    implicitWidth: Theme.contentWidth
    implicitHeight: Theme.barHeight

    RowLayout {
        anchors { fill: parent; leftMargin: Theme.radius; rightMargin: Theme.radiusSmall }
        spacing: Theme.gap

        FitLabel { objectName: "t_ContentsName"; Layout.fillWidth: true; text: view.item.contentsName; strong: true }
        Label { objectName: "t_RoomCount"; text: view.item.roomCount; size: Theme.textSmall; color: Theme.muted }
        PrimaryButton {
            objectName: "bt_Invite"
            implicitHeight: Theme.touch
            enabled: view.item.canInvite
            text: Strings.get("friendroom_invite")
            size: Theme.textBody
            onClicked: view.item.OnClickInvite()
        }
    }
}
