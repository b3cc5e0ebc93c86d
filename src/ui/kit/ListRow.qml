import QtQuick
import QtQuick.Layouts
import Lumora.Ui

// A row of a list or a menu: an optional icon, a text over its detail, then a value and any children.
TapArea {
    id: row
    default property alias trailing: trailingRow.data
    property string glyph
    property string detail
    property string value
    property bool showsArrow: true
    property bool selected: false

    implicitWidth: Theme.contentWidth
    implicitHeight: Math.max(Theme.buttonHeight, implicitContentHeight + 2 * Theme.gapSmall)
    horizontalPadding: Theme.radius

    background: Panel {
        color: row.down || row.selected ? Theme.primarySoft : Theme.surface
        border.color: row.selected ? Theme.primary : Theme.line
    }
    contentItem: RowLayout {
        spacing: Theme.radiusSmall
        opacity: row.enabled ? 1 : 0.5

        Icon {
            visible: text !== ""
            text: row.glyph
            color: Theme.primary
        }
        ColumnLayout {
            spacing: 0

            Label {
                Layout.fillWidth: true
                text: row.text
                strong: true
            }
            Label {
                Layout.fillWidth: true
                visible: text !== ""
                text: row.detail
                size: Theme.textTiny
                color: Theme.muted
            }
        }
        FitLabel {
            Layout.maximumWidth: row.width / 2
            visible: text !== ""
            text: row.value
            size: Theme.textSmall
            color: Theme.muted
        }
        RowLayout {
            id: trailingRow
            Layout.fillWidth: false
            visible: children.length > 0
            spacing: Theme.gapSmall
        }
        Icon {
            visible: row.showsArrow
            text: "chevron_right"
        }
    }
}
