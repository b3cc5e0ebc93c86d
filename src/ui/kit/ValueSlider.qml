import QtQuick
import Lumora.Ui

// A slider. Bind `value` and tell the controller in onMoved.
SlideControl {
    id: slider
    property color fill: Theme.primary

    implicitWidth: 500
    implicitHeight: Theme.touch
    focusPolicy: Qt.TabFocus
    Accessible.role: Accessible.Slider

    background: Gauge {
        y: (slider.height - height) / 2
        width: slider.width
        height: 20
        value: (slider.handle.x + slider.handle.width / 2) / width
        fill: slider.fill
        animated: false
    }
    handle: Rectangle {
        x: slider.visualPosition * (slider.width - width)
        y: (slider.height - height) / 2
        implicitWidth: 68
        implicitHeight: 68
        radius: height / 2
        color: slider.pressed || slider.visualFocus ? Theme.primarySoft : Theme.surface
        border { color: slider.fill; width: 8 }
    }
}
