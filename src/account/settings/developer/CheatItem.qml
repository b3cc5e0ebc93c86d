pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui

// One command of the testers' console.
RowLayout {
    id: item
    property string name
    property string status
    property var buttons: []

    signal pressed(int button)

    objectName: name
    spacing: Theme.gapSmall

    FitLabel { objectName: "t_Name"; Layout.fillWidth: true; text: item.name; size: Theme.textSmall; strong: true }
    Badge { objectName: "t_Status"; visible: text !== ""; text: item.status; color: Theme.gold }
    Repeater {
        model: item.buttons

        SecondaryButton {
            required property int index
            required property string modelData
            objectName: "bt_Button" + index
            implicitWidth: 220
            implicitHeight: Theme.touch
            size: Theme.textSmall
            text: modelData
            onClicked: item.pressed(index)
        }
    }
}
