pragma ComponentBehavior: Bound
import QtQuick
import Lumora.Ui

// The game's own keyboard, for where the system's is not wanted. Keys fire as they are touched.
Column {
    id: keyboard
    property var rows: ["qwertyuiop", "asdfghjkl", "zxcvbnm"]

    signal keyClicked(string text)
    signal enterClicked
    signal deleteClicked

    spacing: Theme.gapSmall

    Repeater {
        model: keyboard.rows

        Row {
            id: row
            required property int index
            required property string modelData
            readonly property bool isLast: index === keyboard.rows.length - 1

            anchors.horizontalCenter: keyboard.horizontalCenter
            spacing: 8

            KeyboardButton {
                objectName: "bt_Delete"
                visible: row.isLast
                func: KeyboardButton.Delete
                Accessible.name: Strings.get("keyboard_delete")
                onPressed: keyboard.deleteClicked()
            }
            Repeater {
                model: Array.from(row.modelData)

                KeyboardButton {
                    required property string modelData
                    objectName: "bt_Key"
                    text: modelData
                    onPressed: keyboard.keyClicked(text)
                }
            }
            KeyboardButton {
                objectName: "bt_Enter"
                visible: row.isLast
                func: KeyboardButton.Enter
                Accessible.name: Strings.get("keyboard_enter")
                onPressed: keyboard.enterClicked()
            }
        }
    }
}
