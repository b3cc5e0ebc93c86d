import QtQuick
import Lumora.Ui

// A popup that fills the screen. Its children are anchored in the room between the title bar and the `buttons`.
PopupFrame {
    id: frame
    default property alias content: body.data
    property alias buttons: buttonRow.children
    property alias title: bar.title
    property alias titleName: bar.titleName

    backgroundColor: Theme.paper

    data: [
        Item {
            id: body
            objectName: "Body"
            anchors {
                left: parent.left
                right: parent.right
                top: bar.bottom
                bottom: buttonRow.height > 0 ? buttonRow.top : parent.bottom
                bottomMargin: buttonRow.height > 0 ? Theme.gap : 0
            }
            transform: [
                Translate { y: Theme.margin * (1 - frame.opacity) },
                InputFieldAlwaysShow { anchorObj: body }
            ]
        },
        ButtonRow {
            id: buttonRow
            anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        },
        TitleBar {
            id: bar
            width: parent.width
            controller: frame.base.top
        }
    ]

    // A spare, made ahead, comes in as it is opened.
    NumberAnimation on opacity { running: !frame.base.spare; from: 0; to: 1; duration: Theme.quick }
}
