import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Social

// A group's medals and contributions, as its own page and another group's page show them.
Panel {
    id: panel
    required property groupRecord record
    /// A line under the record, across it; none if empty.
    property string note

    Layout.fillWidth: true
    Layout.preferredHeight: grid.implicitHeight + 2 * Theme.gap

    GridLayout {
        id: grid
        anchors { fill: parent; margins: Theme.gap }
        columns: 2
        columnSpacing: Theme.gap
        rowSpacing: Theme.gapSmall

        Label { objectName: "t_Title_Recods"; Layout.columnSpan: 2; text: Strings.get(1951); strong: true }
        Label { objectName: "t_Title_RankCount"; text: Strings.get(1952); size: Theme.textSmall; color: Theme.muted }
        RowLayout {
            spacing: Theme.gapSmall
            Emoji { text: "🥇"; size: Theme.textBody }
            RichLabel { objectName: "t_GoldCount"; markup: panel.record.gold; size: Theme.textSmall }
            Emoji { text: "🥈"; size: Theme.textBody }
            RichLabel { objectName: "t_SilverCount"; markup: panel.record.silver; size: Theme.textSmall }
            Emoji { text: "🥉"; size: Theme.textBody }
            RichLabel { objectName: "t_BronzeCount"; markup: panel.record.bronze; size: Theme.textSmall }
        }
        Label { objectName: "t_Title_TotalContribution"; text: Strings.get(1954); size: Theme.textSmall; color: Theme.muted }
        Label { objectName: "t_TotalContribution"; text: panel.record.total; strong: true }
        Label { objectName: "t_Title_WeeklyContribution"; text: Strings.get(1955); size: Theme.textSmall; color: Theme.muted }
        Label { objectName: "t_weeklyContribution"; text: panel.record.weekly; strong: true }
        Label {
            objectName: "t_Notice_Contribution"
            visible: panel.note !== ""
            Layout.columnSpan: 2
            Layout.fillWidth: true
            text: panel.note
            size: Theme.textTiny
            color: Theme.muted
        }
    }
}
