import QtQuick
import Lumora.Ui

// The grade of one line, or a cross for a line that failed.
Rectangle {
    id: badge
    property string grade
    readonly property bool failed: grade === "F"

    implicitWidth: 84
    implicitHeight: 84
    radius: width / 2
    color: failed ? Theme.wrong : Theme.correct

    Label {
        objectName: "t_Grade"
        anchors.centerIn: parent
        visible: !badge.failed
        text: badge.grade
        size: Theme.textSmall
        strong: true
        color: Theme.inverse
    }
    Icon {
        objectName: "sp_Fail"
        anchors.centerIn: parent
        visible: badge.failed
        text: "close"
        color: Theme.inverse
    }
}
