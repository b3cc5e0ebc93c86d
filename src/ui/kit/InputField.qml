import QtQuick
import QtQuick.Templates as T
import Lumora.Ui

// One line of text input.
T.TextField {
    id: field
    property bool invalid: false

    implicitWidth: Theme.contentWidth
    implicitHeight: Theme.touch + Theme.keyDepth
    leftPadding: Theme.radius
    rightPadding: Theme.radius
    verticalAlignment: TextInput.AlignVCenter
    font { family: Theme.fontFamily; pixelSize: Theme.textBody }
    color: enabled ? Theme.ink : Theme.muted
    selectionColor: Theme.primary
    selectedTextColor: Theme.inverse
    Accessible.name: placeholderText

    background: Panel {
        color: field.enabled ? Theme.surface : Theme.blank
        border.color: field.invalid ? Theme.wrong : field.activeFocus ? Theme.primary : Theme.edge
        border.width: field.invalid || field.activeFocus ? Theme.strokeStrong : Theme.stroke

        FitLabel {
            anchors { fill: parent; leftMargin: field.leftPadding; rightMargin: field.rightPadding }
            visible: field.length === 0 && field.preeditText === ""
            text: field.placeholderText
            color: Theme.muted
            Accessible.ignored: true
        }
    }
}
