import QtQuick
import QtQuick.Layouts
import Lumora.Ui

// One row of the table of levels: the level, what it means, and its CEFR equivalent.
Rectangle {
    id: row
    property string level
    property string desc
    property string cefr
    property bool heading

    implicitHeight: Math.max(Theme.touch, line.implicitHeight + 2 * Theme.gapSmall)
    radius: Theme.radiusSmall
    color: heading ? Theme.primarySoft : Theme.surface

    RowLayout {
        id: line
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.gapSmall }
        spacing: Theme.gapSmall
        Label { objectName: "t_CEFR_Level"; Layout.preferredWidth: 300; text: row.level; size: Theme.textTiny; strong: true; wrapMode: Text.WordWrap }
        Label { objectName: "t_CEFR_Level_Desc"; Layout.fillWidth: true; text: row.desc; size: Theme.textTiny; strong: row.heading }
        Label { objectName: "t_TOEFL"; Layout.preferredWidth: 140; horizontalAlignment: Text.AlignHCenter; text: row.cefr; size: Theme.textSmall; strong: true }
    }
}
