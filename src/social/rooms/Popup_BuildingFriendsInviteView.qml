pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Social

PageFrame {
    id: view
    required property Popup_BuildingFriendsInvite popup

    title: Strings.get(419)
    titleName: "tmp_Title"

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gapSmall

        Label {
            objectName: "tmp_Info"
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            Layout.fillWidth: true
            text: Strings.get(3088)
            size: Theme.textSmall
            color: Theme.muted
            wrapMode: Text.Wrap
        }
        RowLayout {
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin

            Label {
                objectName: "tmp_Remaining"
                Layout.fillWidth: true
                text: Strings.get("remaining_count")
                size: Theme.textSmall
                color: Theme.muted
            }
            Label {
                objectName: "tmp_Count"
                text: view.popup.page.countText
                strong: true
            }
        }
        ScrollList {
            id: list
            objectName: "sc_Scroller"
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: view.popup.page.list
            emptyText: Strings.get("invite_friends_empty")
            emptyEmoji: "🏠"
            delegate: UserListItemView { width: list.rowWidth }
        }
    }

    buttons: [
        SecondaryButton {
            objectName: "bt_Cancel"
            text: Strings.get("button_cancel")
            onClicked: view.popup.OnClickClose()
        },
        PrimaryButton {
            objectName: "bt_Ok"
            text: Strings.get(710)
            onClicked: view.popup.page.OnClickOk()
        }
    ]
}
