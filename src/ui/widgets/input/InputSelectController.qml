import QtQuick
import Lumora.Ui

// Chains a form: finishing an input moves on to the next empty one, or presses the button that follows it.
QtObject {
    // The form's inputs and buttons, in order.
    property list<Item> selectables
    property int currentSelectedIndex: 0

    function next() {
        const current = currentSelectedIndex
        let firstEmpty = null
        for (let i = 0; i < selectables.length; ++i) {
            const button = selectables[i] as TapControl
            const input = selectables[i] as TextInput
            if (button && i === current + 1) {
                if (button.enabled)
                    button.clicked()
                break
            }
            if (!input || !input.visible || input.length > 0)
                continue
            firstEmpty = firstEmpty ?? input
            if (i > current)
                break
        }
        if (firstEmpty)
            firstEmpty.forceActiveFocus()
    }

    Component.onCompleted: {
        for (let i = 0; i < selectables.length; ++i) {
            const index = i
            const button = selectables[i] as TapControl
            const input = selectables[i] as TextInput
            if (button) {
                button.clicked.connect(() => currentSelectedIndex = index)
            } else if (input) {
                input.activeFocusChanged.connect(() => { if (input.activeFocus) currentSelectedIndex = index })
                input.accepted.connect(next)
            }
        }
    }
}
