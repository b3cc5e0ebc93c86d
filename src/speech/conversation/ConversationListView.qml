pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Speech

ScrollColumn {
    id: view

    required property ConversationList control
    property bool interactiveLines: true

    spacing: Theme.radiusSmall

    Repeater {
        id: lines
        model: view.control.items

        ConversationItemControlView {
            required property ConversationItemControl modelData
            required property int index

            objectName: "Line" + index
            Layout.fillWidth: true
            enabled: view.interactiveLines && !view.control.playing
            practiceShown: view.interactiveLines
            control: modelData
            selected: index === view.control.selected
        }
    }
    Connections {
        target: view.control
        function onLineSounding() {
            const line = lines.itemAt(view.control.selected)
            if (line)
                UGUIExtensions.JumpToTarget(view, line, Theme.touch)
        }
    }
}
