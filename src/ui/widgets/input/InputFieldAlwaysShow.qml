import QtQuick
import Lumora.Ui

// Lifts `anchorObj` while the on-screen keyboard would cover the text input being edited inside it.
// Every popup frame has one as its body's transform.
Translate {
    id: lift
    required property Item anchorObj
    readonly property real offsetHeight: 1.4
    readonly property Item input: anchorObj.Window.activeFocusItem
    readonly property bool keyboardShown: DeviceInput.keyboardHeight > 0

    // Gives the keyboard time to finish opening.
    readonly property Timer wait: Timer {
        running: lift.keyboardShown && UGUIExtensions.IsInside(lift.input, lift.anchorObj)
        interval: 300
        onTriggered: lift.clearKeyboard()
    }

    function clearKeyboard() {
        const clearLine = anchorObj.Window.height - DeviceInput.keyboardHeight * offsetHeight
        let covered = input.mapToItem(anchorObj, 0, input.height / 2).y - anchorObj.mapFromItem(null, 0, clearLine).y
        // A box of several lines grows down as it is typed in: the line with the cursor stays above the keyboard too.
        const cursor = UGUIExtensions.CursorRectangle(input)
        if (cursor !== undefined) {
            // Of a box in a list that scrolls, only what the list shows is lifted: the list brings the cursor there.
            let bottom = input.mapToItem(anchorObj, 0, cursor.y + cursor.height).y
            for (let item = input.parent; item && item !== anchorObj; item = item.parent) {
                if (item.clip)
                    bottom = Math.min(bottom, item.mapToItem(anchorObj, 0, item.height).y)
            }
            const keyboardTop = anchorObj.Window.height - DeviceInput.keyboardHeight - Theme.gapSmall
            covered = Math.max(covered, bottom - anchorObj.mapFromItem(null, 0, keyboardTop).y)
        }
        if (covered > 0)
            y -= covered
    }

    onKeyboardShownChanged: if (!keyboardShown) y = 0

    // Once lifted, the lift follows the cursor as the text grows.
    readonly property Connections followCursor: Connections {
        target: lift.input
        ignoreUnknownSignals: true
        function onCursorRectangleChanged() {
            if (lift.keyboardShown && !lift.wait.running && UGUIExtensions.IsInside(lift.input, lift.anchorObj))
                lift.clearKeyboard()
        }
    }

    Behavior on y { NumberAnimation { duration: 300; easing.type: Easing.OutQuad } }
}
