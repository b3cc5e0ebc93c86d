import QtQuick
import Lumora.Ui

// The check that stamps a day of the attendance: at the right of the day's reward, which it leaves in sight with its
// amount.
Rectangle {
    anchors {
        right: parent.right
        rightMargin: Theme.gapSmall / 2
        verticalCenter: parent.verticalCenter
    }
    width: 56
    height: 56
    radius: width / 2
    color: Theme.surface

    Icon {
        anchors.centerIn: parent
        text: "check_circle"
        size: 52
        color: Theme.correct
    }
}
