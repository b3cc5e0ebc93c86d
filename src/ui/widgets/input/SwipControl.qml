import QtQuick
import Lumora.Ui

// Reports a swipe across its parent that starts sideways and covers enough of the screen's width.
DragHandler {
    property real moveRangeRatio: 0.2
    property bool startedSideways
    property real distance

    signal dragEnd(bool isRight)

    function travelled(): point {
        return Qt.point(centroid.position.x - centroid.pressPosition.x, centroid.position.y - centroid.pressPosition.y)
    }

    target: null
    onCentroidChanged: if (active) distance = travelled().x
    onActiveChanged: {
        if (active) {
            distance = travelled().x
            startedSideways = Math.abs(distance) > Math.abs(travelled().y)
        } else if (startedSideways && Math.abs(distance) > moveRangeRatio * Theme.canvasWidth) {
            dragEnd(distance > 0)
        }
    }
}
