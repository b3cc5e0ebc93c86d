pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Profile
import Lumora.Social

// A row of a list of groups: its rank, mark, name, leader, members or points, and its medals.
Panel {
    id: view
    required property GroupListItem cell

    objectName: "GroupListItem"
    implicitWidth: Theme.contentWidth
    implicitHeight: Theme.buttonHeight + Theme.gap

    RowLayout {
        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
        spacing: Theme.gapSmall

        // A list shows many rows: the parts that a row may leave out are made only on the rows that show them.
        Optional {
            shown: view.cell.topRank > 0

            Emoji {
                objectName: "topRank"
                text: ["", "🥇", "🥈", "🥉"][view.cell.topRank] ?? ""
                size: Theme.textTitle
            }
        }
        Optional {
            shown: view.cell.rankText !== ""

            FitLabel {
                objectName: "t_Rank"
                Layout.preferredWidth: Theme.touch
                horizontalAlignment: Text.AlignHCenter
                text: view.cell.rankText
                size: Theme.textTitle
                strong: true
                color: Theme.muted
            }
        }
        PortraitView {
            Layout.preferredWidth: Theme.touch
            control: view.cell.portrait
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 0

            FitLabel { objectName: "t_Name"; Layout.fillWidth: true; text: view.cell.name; strong: true }
            RowLayout {
                visible: view.cell.showsLeader
                spacing: Theme.gapSmall
                Icon { objectName: "sp_Leader"; text: "military_tech"; size: Theme.textSmall; color: Theme.gold }
                FitLabel { objectName: "t_LeaderName"; Layout.fillWidth: true; text: view.cell.leaderName; size: Theme.textTiny; color: Theme.muted }
            }
            // The medals, made only on a ranking's rows.
            Optional {
                shown: view.cell.showsRecord

                RowLayout {
                    objectName: "rankRecordGroup"
                    spacing: Theme.gapSmall
                    Emoji { text: "🥇"; size: Theme.textSmall }
                    RichLabel { objectName: "rankRecordAmount_0"; markup: view.cell.medalTexts[0] ?? ""; size: Theme.textTiny }
                    Emoji { text: "🥈"; size: Theme.textSmall }
                    RichLabel { objectName: "rankRecordAmount_1"; markup: view.cell.medalTexts[1] ?? ""; size: Theme.textTiny }
                    Emoji { text: "🥉"; size: Theme.textSmall }
                    RichLabel { objectName: "rankRecordAmount_2"; markup: view.cell.medalTexts[2] ?? ""; size: Theme.textTiny }
                }
            }
        }
        RowLayout {
            visible: view.cell.memberCountText !== ""
            spacing: Theme.gapSmall
            Icon { text: "group"; size: Theme.textSmall; color: Theme.muted }
            Label { objectName: "t_GroupMemberCount"; text: view.cell.memberCountText; strong: true }
        }
        Optional {
            shown: view.cell.scoreText !== ""

            Label {
                objectName: "t_GroupScore"
                text: view.cell.scoreText
                strong: true
                color: Theme.primary
            }
        }
    }
}
