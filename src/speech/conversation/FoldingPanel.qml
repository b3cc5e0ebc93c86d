import QtQuick
import QtQuick.Layouts
import Lumora.Ui

// A panel below a list, which folds down to its heading to make room for the list.
Panel {
    id: panel

    default property alias content: body.data
    property alias heading: heading.text
    property bool folded

    width: Theme.contentWidth
    height: Theme.touch + (folded ? 0 : body.implicitHeight + Theme.gap)
    clip: true

    Behavior on height { NumberAnimation { duration: 200 } }

    data: [
        TapArea {
            objectName: "tg_Option"
            width: parent.width
            text: heading.text
            onClicked: panel.folded = !panel.folded

            Label { id: heading; x: Theme.radius; anchors.verticalCenter: parent.verticalCenter; strong: true }
            Icon {
                anchors { right: parent.right; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
                text: panel.folded ? "expand_less" : "expand_more"
            }
        },
        ColumnLayout {
            id: body
            x: Theme.radius
            y: Theme.touch
            width: parent.width - 2 * x
            spacing: Theme.gapSmall
            visible: panel.height > Theme.touch
        }
    ]
}
