import QtQuick
import Lumora.Ui

// Buttons side by side, the visible ones sharing the width equally.
Row {
    id: row
    readonly property real buttonWidth: (width + spacing) / Math.max(1, visibleChildren.length) - spacing

    function fitButtons() {
        for (let i = 0; i < children.length; ++i)
            children[i].width = Qt.binding(() => row.buttonWidth)
    }

    spacing: Theme.gap
    height: visibleChildren.length > 0 ? implicitHeight : 0
    onChildrenChanged: fitButtons()
    Component.onCompleted: fitButtons()
}
