import QtQuick

// Holds what is drawn on a control, and pales it while the control is disabled.
Item {
    anchors.fill: parent
    opacity: enabled ? 1 : 0.4
}
