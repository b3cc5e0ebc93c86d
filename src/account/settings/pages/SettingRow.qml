import QtQuick
import QtQuick.Layouts
import Lumora.Ui

// One setting: its name over an optional explanation, and the control that follows them.
RowLayout {
    property alias text: name.text
    property alias detail: explanation.text

    spacing: Theme.gap

    ColumnLayout {
        Layout.topMargin: Theme.gapSmall
        Layout.bottomMargin: Theme.gapSmall
        spacing: 0

        Label { id: name; Layout.fillWidth: true; color: enabled ? Theme.ink : Theme.muted }
        Label {
            id: explanation
            Layout.fillWidth: true
            visible: text !== ""
            size: Theme.textTiny
            color: Theme.muted
        }
    }
}
