import QtQuick

// A panel of options that unfolds.
Panel {
    id: panel
    property bool unfolded: false

    implicitWidth: 740
    implicitHeight: unfolded ? 300 : 0
    opacity: unfolded ? 1 : 0
    clip: true

    Behavior on implicitHeight { NumberAnimation { duration: 750; easing.type: Easing.InOutExpo } }
    Behavior on opacity { NumberAnimation { duration: 750; easing.type: panel.unfolded ? Easing.InExpo : Easing.OutExpo } }
}
