import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Avatar
import Lumora.Profile
import Lumora.Courses

Panel {
    id: view
    required property ReadyLearningFriendRoomUI room

    implicitHeight: content.implicitHeight + 2 * Theme.gap

    RowLayout {
        id: content
        anchors { fill: parent; margins: Theme.gap }
        spacing: Theme.gap

        ColumnLayout {
            spacing: Theme.radiusSmall

            RowLayout {
                spacing: Theme.radiusSmall

                PortraitView { control: view.room.portrait }
                ColumnLayout {
                    spacing: 0

                    FitLabel {
                        objectName: "tmp_GroupName"
                        Layout.fillWidth: true
                        visible: text !== ""
                        text: view.room.groupName
                        size: Theme.textTiny
                        color: Theme.muted
                    }
                    FitLabel { objectName: "tmp_Name"; Layout.fillWidth: true; text: view.room.name; strong: true }
                    Label {
                        objectName: "tmp_TurnNum"
                        text: Strings.get("friendroom_turn", view.room.turn)
                        size: Theme.textSmall
                        color: Theme.muted
                    }
                }
                IconButton {
                    objectName: "bt_Chat"
                    glyph: "chat_bubble_outline"
                    size: Theme.iconSize
                    color: Theme.primary
                    ground: Theme.primarySoft
                    text: Strings.get("chat")
                    onClicked: view.room.OnClickChatting()

                    NotificationsBadgeControl1View {
                        objectName: "m_Badge"
                        anchors { horizontalCenter: parent.right; horizontalCenterOffset: -Theme.gapSmall; top: parent.top }
                        z: 1
                        control: view.room.chatBadge
                    }
                }
            }
            Rectangle {
                objectName: "messageGroup"
                Layout.fillWidth: true
                Layout.preferredHeight: message.height + Theme.gap
                visible: view.room.message !== ""
                radius: Theme.radiusSmall
                color: Theme.blank

                Label {
                    id: message
                    objectName: "tmp_FriendMessage"
                    anchors.centerIn: parent
                    width: parent.width - Theme.radius
                    text: view.room.message
                    size: Theme.textSmall
                    maximumLineCount: 3
                    elide: Text.ElideRight
                }
            }
        }
        Avatar {
            Layout.preferredWidth: 200
            Layout.preferredHeight: 300
            control: view.room.avatar
        }
    }
}
