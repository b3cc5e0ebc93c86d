import QtQuick
import Lumora.Ui

// The label of a toggle, in one colour while it is on and in another while it is off.
FitLabel {
    property bool isOn
    property color on: Theme.primary
    property color off: Theme.ink

    color: isOn ? on : off
}
