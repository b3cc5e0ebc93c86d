import QtQuick
import Lumora.Ui

// A speech balloon of plain text.
Rectangle {
    property alias text: words.text
    property alias textName: words.objectName

    width: 440
    height: words.implicitHeight + 2 * Theme.gap
    radius: Theme.radius
    color: Theme.surface
    border { color: Theme.line; width: Theme.stroke }

    Label {
        id: words
        anchors { left: parent.left; right: parent.right; verticalCenter: parent.verticalCenter; margins: Theme.gap }
        wrapMode: Text.Wrap
        maximumLineCount: 3
        elide: Text.ElideRight
        horizontalAlignment: Text.AlignHCenter
        textFormat: Text.PlainText
        size: Theme.textSmall
    }
}
