import QtQuick
import Lumora.Ui

// A quiet action: text alone.
TapArea {
    id: button
    property color color: Theme.primary
    property int size: Theme.textBody

    horizontalPadding: Theme.gap
    opacity: down ? 0.6 : 1
    contentItem: FitLabel {
        horizontalAlignment: Text.AlignHCenter
        text: button.text
        size: button.size
        strong: true
        color: button.enabled ? button.color : Theme.muted
        Accessible.ignored: true
    }
}
