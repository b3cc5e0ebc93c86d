import QtQuick
import Lumora.Ui

// The check that stamps a day of the attendance: over the lower right of the day's reward, which stays in sight.
Rectangle {
    anchors {
        horizontalCenter: parent.horizontalCenter
        horizontalCenterOffset: 44
        verticalCenter: parent.verticalCenter
        verticalCenterOffset: 30
    }
    width: 72
    height: 72
    radius: width / 2
    color: Theme.surface

    Icon {
        anchors.centerIn: parent
        text: "check_circle"
        size: 68
        color: Theme.correct
    }
}
