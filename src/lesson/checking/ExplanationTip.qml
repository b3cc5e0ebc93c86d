import QtQuick
import Lumora.Ui

// One of a card's tips, under its title if it has one.
Rectangle {
    property alias title: heading.text
    property alias content: body.markup

    objectName: "Tip"
    implicitHeight: column.height + 2 * column.y
    radius: Theme.radiusSmall
    color: Theme.goldSoft

    Column {
        id: column
        x: Theme.gap
        y: 24
        width: parent.width - 2 * x

        Label {
            id: heading
            width: parent.width
            visible: text !== ""
            size: Theme.textSmall
            strong: true
        }
        RichLabel {
            id: body
            width: parent.width
            size: Theme.textSmall
        }
    }
}
