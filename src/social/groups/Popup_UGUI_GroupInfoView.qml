import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Profile
import Lumora.Social

PageFrame {
    id: view
    required property Popup_UGUI_GroupInfo popup

    title: Strings.get(1119)
    titleName: "t_Title"

    ScrollColumn {
        anchors.fill: parent
        spacing: Theme.gapSmall

        Panel {
            Layout.fillWidth: true
            Layout.preferredHeight: header.implicitHeight + 2 * Theme.gap
            color: Theme.skySoft

            RowLayout {
                id: header
                anchors { fill: parent; margins: Theme.gap }
                spacing: Theme.gap

                PortraitView { Layout.preferredWidth: 180; control: view.popup.portrait }
                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: 0
                    FitLabel { objectName: "t_GroupName"; Layout.fillWidth: true; text: view.popup.groupName; strong: true; size: Theme.textLarge }
                    RowLayout {
                        spacing: Theme.gapSmall
                        Icon { text: "military_tech"; size: Theme.textSmall; color: Theme.gold }
                        FitLabel { objectName: "t_LeaderName"; Layout.fillWidth: true; text: view.popup.leaderName; size: Theme.textSmall }
                    }
                    RowLayout {
                        spacing: Theme.gapSmall
                        Icon { text: "group"; size: Theme.textSmall; color: Theme.muted }
                        Label { objectName: "t_MemberCount"; text: view.popup.memberCount; size: Theme.textSmall; strong: true }
                    }
                }
                IconButton {
                    objectName: "bt_Members"
                    glyph: "groups"
                    text: Strings.get(1120)
                    implicitWidth: Theme.touch
                    implicitHeight: Theme.touch
                    onClicked: view.popup.OnClickMembers()
                }
            }
        }
        GroupRecordPanel { record: view.popup.record }
        Label { objectName: "t_Title_Introduction"; text: Strings.get(1111); strong: true }
        Label {
            objectName: "t_Introduction"
            Layout.fillWidth: true
            text: view.popup.introduction !== "" ? view.popup.introduction : Strings.get("studygroup_no_introduction")
            color: view.popup.introduction !== "" ? Theme.ink : Theme.muted
        }
    }

    buttons: PrimaryButton {
        objectName: "bt_Join"
        enabled: view.popup.canJoin
        glyph: "group_add"
        text: Strings.get(1123)
        onClicked: view.popup.OnClickJoin()
    }
}
