import QtQuick
import Lumora.Ui

// A bar filled to `value`, from 0 to 1.
Rectangle {
    id: gauge
    property real value
    property color fill: Theme.primary
    property bool animated: true
    property real shownValue: Math.max(0, Math.min(1, value || 0))

    implicitWidth: 400
    implicitHeight: 28
    radius: height / 2
    color: Theme.line
    Accessible.role: Accessible.ProgressBar
    Accessible.name: Math.round(shownValue * 100) + "%"

    Behavior on shownValue {
        enabled: gauge.animated
        NumberAnimation { duration: Theme.slow; easing.type: Easing.OutCubic }
    }

    Rectangle {
        visible: gauge.shownValue > 0
        width: Math.max(height, gauge.width * gauge.shownValue)
        height: gauge.height
        radius: gauge.radius
        color: gauge.fill
    }
}
