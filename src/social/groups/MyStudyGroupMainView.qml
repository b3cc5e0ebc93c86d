pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Profile
import Lumora.Social

// The main tab of the learner's group: its header, its record, and its notice and introduction.
ScrollColumn {
    id: view
    required property MyStudyGroupMain tab

    objectName: "MyStudyGroupMain"
    spacing: Theme.gapSmall

    Panel {
        Layout.fillWidth: true
        Layout.preferredHeight: header.implicitHeight + 2 * Theme.gap
        color: Theme.skySoft

        RowLayout {
            id: header
            anchors { fill: parent; margins: Theme.gap }
            spacing: Theme.gap

            PortraitView {
                Layout.preferredWidth: 180
                control: view.tab.portrait
            }
            ColumnLayout {
                Layout.fillWidth: true
                spacing: 0

                FitLabel { objectName: "t_GroupName"; Layout.fillWidth: true; text: view.tab.groupName; strong: true; size: Theme.textLarge }
                RowLayout {
                    spacing: Theme.gapSmall
                    Icon { text: "military_tech"; size: Theme.textSmall; color: Theme.gold }
                    FitLabel { objectName: "t_LeaderName"; Layout.fillWidth: true; text: view.tab.leaderName; size: Theme.textSmall }
                }
                RowLayout {
                    spacing: Theme.gapSmall
                    Icon { text: "group"; size: Theme.textSmall; color: Theme.muted }
                    Label { objectName: "t_MemberCount"; text: view.tab.memberCount; size: Theme.textSmall; strong: true }
                }
            }
            IconButton {
                objectName: "bt_Manage"
                visible: view.tab.isLeader
                glyph: "settings"
                text: Strings.get(1122)
                color: Theme.inverse
                ground: Theme.primary
                implicitWidth: Theme.touch
                implicitHeight: Theme.touch
                onClicked: view.tab.OnClickManage()
            }
        }
    }
    GroupRecordPanel { record: view.tab.record; note: Strings.get(3159) }
    GroupTextSection {
        name: "Notice"
        title: Strings.get(1112)
        text: view.tab.notice
        placeholder: Strings.get(1161, 400)
        emptyText: Strings.get("studygroup_no_notice")
        editable: view.tab.isLeader
        onSaved: text => view.tab.OnSubmitNotice(text)
    }
    GroupTextSection {
        name: "Introduction"
        title: Strings.get(1111)
        text: view.tab.introduction
        placeholder: Strings.get(1160, 400)
        emptyText: Strings.get("studygroup_no_introduction")
        editable: view.tab.isLeader
        onSaved: text => view.tab.OnSubmitIntroduction(text)
    }
}
