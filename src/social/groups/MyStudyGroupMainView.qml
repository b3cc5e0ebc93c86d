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
    Panel {
        Layout.fillWidth: true
        Layout.preferredHeight: record.implicitHeight + 2 * Theme.gap

        GridLayout {
            id: record
            anchors { fill: parent; margins: Theme.gap }
            columns: 2
            columnSpacing: Theme.gap
            rowSpacing: Theme.gapSmall

            Label { objectName: "t_Title_Recods"; Layout.columnSpan: 2; text: Strings.get(1951); strong: true }
            Label { objectName: "t_Title_RankCount"; text: Strings.get(1952); size: Theme.textSmall; color: Theme.muted }
            RowLayout {
                spacing: Theme.gapSmall
                Emoji { text: "🥇"; size: Theme.textBody }
                RichLabel { objectName: "t_GoldCount"; markup: view.tab.record.gold; size: Theme.textSmall }
                Emoji { text: "🥈"; size: Theme.textBody }
                RichLabel { objectName: "t_SilverCount"; markup: view.tab.record.silver; size: Theme.textSmall }
                Emoji { text: "🥉"; size: Theme.textBody }
                RichLabel { objectName: "t_BronzeCount"; markup: view.tab.record.bronze; size: Theme.textSmall }
            }
            Label { objectName: "t_Title_TotalContribution"; text: Strings.get(1954); size: Theme.textSmall; color: Theme.muted }
            Label { objectName: "t_TotalContribution"; text: view.tab.record.total; strong: true }
            Label { objectName: "t_Title_WeeklyContribution"; text: Strings.get(1955); size: Theme.textSmall; color: Theme.muted }
            Label { objectName: "t_weeklyContribution"; text: view.tab.record.weekly; strong: true }
            Label {
                objectName: "t_Notice_Contribution"
                Layout.columnSpan: 2
                Layout.fillWidth: true
                text: Strings.get(3159)
                size: Theme.textTiny
                color: Theme.muted
            }
        }
    }
    Label { objectName: "t_Title_Notice"; text: Strings.get(1112); strong: true }
    RowLayout {
        Layout.fillWidth: true
        visible: view.tab.isLeader
        spacing: Theme.gapSmall

        InputArea {
            id: notice
            objectName: "t_Notice"
            Layout.fillWidth: true
            maximumLength: 400
            maximumLineCount: 6
            text: view.tab.notice
            placeholderText: Strings.get(1161, 400)
        }
        IconButton {
            objectName: "bt_SaveNotice"
            glyph: "check"
            text: Strings.get("studygroup_save")
            color: Theme.inverse
            ground: Theme.primary
            implicitWidth: Theme.touch
            implicitHeight: Theme.touch
            onClicked: view.tab.OnSubmitNotice(notice.text)
        }
    }
    Label {
        objectName: "t_NoticeText"
        Layout.fillWidth: true
        visible: !view.tab.isLeader
        text: view.tab.notice !== "" ? view.tab.notice : Strings.get("studygroup_no_notice")
        color: view.tab.notice !== "" ? Theme.ink : Theme.muted
    }
    Label { objectName: "t_Title_Introduction"; text: Strings.get(1111); strong: true }
    RowLayout {
        Layout.fillWidth: true
        visible: view.tab.isLeader
        spacing: Theme.gapSmall

        InputArea {
            id: introduction
            objectName: "t_Introduction"
            Layout.fillWidth: true
            maximumLength: 400
            maximumLineCount: 6
            text: view.tab.introduction
            placeholderText: Strings.get(1160, 400)
        }
        IconButton {
            objectName: "bt_SaveIntroduction"
            glyph: "check"
            text: Strings.get("studygroup_save")
            color: Theme.inverse
            ground: Theme.primary
            implicitWidth: Theme.touch
            implicitHeight: Theme.touch
            onClicked: view.tab.OnSubmitIntroduction(introduction.text)
        }
    }
    Label {
        objectName: "t_IntroductionText"
        Layout.fillWidth: true
        visible: !view.tab.isLeader
        text: view.tab.introduction !== "" ? view.tab.introduction : Strings.get("studygroup_no_introduction")
        color: view.tab.introduction !== "" ? Theme.ink : Theme.muted
    }
}
