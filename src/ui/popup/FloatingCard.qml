import QtQuick
import QtQuick.Layouts
import Lumora.Ui

// The card of a dialog or a sheet: a title bar, a column of content that scrolls when it must, and a row of buttons.
Rectangle {
    id: card
    required property PopupBaseTopUI controller
    property alias title: bar.title
    property alias titleName: bar.titleName
    property alias content: column.content
    property alias buttons: buttonRow.children
    property real maximumHeight

    objectName: "Body"
    height: Math.min(layout.implicitHeight + Theme.margin, maximumHeight)
    radius: Theme.radiusLarge
    color: Theme.paper
    transform: InputFieldAlwaysShow { anchorObj: card }

    TouchShield {}

    ColumnLayout {
        id: layout
        anchors { fill: parent; bottomMargin: Theme.margin }
        spacing: 0

        TitleBar {
            id: bar
            Layout.fillWidth: true
            Layout.preferredHeight: empty ? Theme.margin : implicitHeight
            controller: card.controller
        }
        ScrollColumn {
            id: column
            Layout.fillWidth: true
            Layout.fillHeight: true
            verticalPadding: 0
        }
        ButtonRow {
            id: buttonRow
            Layout.fillWidth: true
            Layout.margins: Theme.margin
            Layout.bottomMargin: 0
            visible: children.length > 0
        }
    }
}
