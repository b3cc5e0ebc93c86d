pragma ComponentBehavior: Bound
import QtQuick
import Lumora.Ui

// A looping wheel that snaps to one of its `labels`. Bind `selectedIndex` and tell the controller in onSnapped.
PathView {
    id: wheel
    property var labels: []
    property int selectedIndex
    property bool hapticExcutable: true
    readonly property real cellHeight: Theme.touch

    signal snapped(int index)

    function showSelected() {
        if (!moving && selectedIndex >= 0 && selectedIndex < count)
            positionViewAtIndex(selectedIndex, PathView.Center)
    }

    implicitWidth: 200
    implicitHeight: 3 * cellHeight
    clip: true
    model: labels
    pathItemCount: Math.min(count, 5)
    preferredHighlightBegin: 0.5
    preferredHighlightEnd: 0.5
    snapMode: PathView.SnapToItem
    dragMargin: width
    path: Path {
        startX: wheel.width / 2
        startY: (wheel.height - wheel.pathItemCount * wheel.cellHeight) / 2
        PathLine { relativeX: 0; relativeY: wheel.pathItemCount * wheel.cellHeight }
    }
    delegate: TextButton {
        required property int index
        required property string modelData
        width: wheel.width
        height: wheel.cellHeight
        text: modelData
        size: index === wheel.currentIndex ? Theme.textLarge : Theme.textBody
        color: index === wheel.currentIndex ? Theme.primary : Theme.muted
        onClicked: wheel.snapped(index)
    }

    onSelectedIndexChanged: showSelected()
    onCurrentIndexChanged: if (moving && hapticExcutable) DeviceInput.playHaptic()
    onMovementEnded: snapped(currentIndex)
    Component.onCompleted: showSelected()

    Rectangle {
        anchors.centerIn: parent
        z: -1
        width: parent.width
        height: wheel.cellHeight
        radius: Theme.radiusSmall
        color: Theme.primarySoft
    }
}
