import QtQuick
import QtQuick.Layouts
import Lumora.Ui

TapArea {
    id: row
    property string emoji
    property bool selected

    horizontalPadding: Theme.radius
    background: Panel {
        color: row.selected || row.down ? Theme.primarySoft : Theme.surface
        border.color: row.selected ? Theme.primary : Theme.line
    }
    contentItem: RowLayout {
        spacing: Theme.gap

        Emoji { text: row.emoji; size: Theme.iconSize }
        FitLabel {
            objectName: "t_Region"
            Layout.fillWidth: true
            text: row.text
            strong: row.selected
            Accessible.ignored: true
        }
        Icon { visible: row.selected; text: "check"; color: Theme.primary }
    }
}
