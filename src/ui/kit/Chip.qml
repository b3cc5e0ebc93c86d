import QtQuick
import Lumora.Ui

// One choice among several, as in a filter. Bind `selected` and tell the controller in onClicked.
TapArea {
    id: chip
    property bool selected

    horizontalPadding: Theme.radius
    topInset: 12
    bottomInset: 12
    Accessible.checked: selected

    background: Panel {
        radius: height / 2
        color: chip.selected ? Theme.primary : chip.down ? Theme.primarySoft : Theme.surface
        border.color: chip.selected ? Theme.primary : Theme.edge
    }
    contentItem: FitLabel {
        horizontalAlignment: Text.AlignHCenter
        text: chip.text
        size: Theme.textSmall
        strong: true
        color: chip.selected ? Theme.inverse : chip.enabled ? Theme.ink : Theme.muted
        Accessible.ignored: true
    }
}
