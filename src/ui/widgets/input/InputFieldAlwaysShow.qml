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
        running: lift.keyboardShown && lift.isInside(lift.input)
        interval: 300
        onTriggered: lift.clearKeyboard()
    }

    function isInside(item: Item): bool {
        while (item && item !== anchorObj)
            item = item.parent
        return item !== null
    }

    function clearKeyboard() {
        const clearLine = anchorObj.Window.height - DeviceInput.keyboardHeight * offsetHeight
        const covered = input.mapToItem(anchorObj, 0, input.height / 2).y - anchorObj.mapFromItem(null, 0, clearLine).y
        if (covered > 0)
            y -= covered
    }

    onKeyboardShownChanged: if (!keyboardShown) y = 0

    Behavior on y { NumberAnimation { duration: 300; easing.type: Easing.OutQuad } }
}
