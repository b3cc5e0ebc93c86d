import QtQuick
import Lumora.Ui
import Lumora.Courses

// A ring that fills, with the control's name below it.
Column {
    id: view

    required property LearningGaugeControl control
    property real diameter: 132
    property color fill: Theme.primary
    property alias caption: name.text
    readonly property real thickness: diameter / 11

    width: diameter
    Accessible.role: Accessible.ProgressBar
    Accessible.name: name.text

    Rectangle {
        width: view.diameter
        height: width
        radius: width / 2
        color: Theme.surface
        border { color: mastered.visible ? Theme.gold : Theme.line; width: view.thickness }

        Icon {
            objectName: "Locked"
            anchors.centerIn: parent
            visible: view.control.state === LearningGaugeControl.Locked
            text: visible ? "lock" : "" // Hidden text would still be laid out.
            size: 0.45 * view.diameter
        }
        Emoji {
            id: mastered

            objectName: "Mastered"
            anchors.centerIn: parent
            visible: view.control.state === LearningGaugeControl.Mastered
            text: visible ? ["🥉", "🥈", "🥇"][view.control.medal] ?? "" : ""
            size: view.diameter / 2
        }
        Item {
            objectName: "Progressed"
            anchors.fill: parent
            visible: view.control.state === LearningGaugeControl.Progressed

            // Not a Shape, which the software renderer draws beyond the edge of a list.
            Canvas {
                readonly property real share: view.control.fill
                readonly property color ink: view.fill

                anchors.fill: parent
                onShareChanged: requestPaint()
                onInkChanged: requestPaint()
                onPaint: {
                    const pen = getContext("2d");
                    pen.reset();
                    if (share <= 0)
                        return;
                    pen.strokeStyle = ink;
                    pen.lineWidth = view.thickness;
                    pen.lineCap = "round";
                    pen.arc(width / 2, height / 2, (width - view.thickness) / 2, -Math.PI / 2, Math.PI * (2 * share - 0.5));
                    pen.stroke();
                }
            }
            RichLabel {
                objectName: "tmp_ProgressedNum"
                anchors.centerIn: parent
                markup: Strings.format("{0:N0}<size=50%>%", view.control.percent)
                size: Math.max(Theme.textTiny, 0.32 * view.diameter)
                strong: true
                wrapMode: Text.NoWrap
            }
            Badge {
                objectName: "Badge"
                anchors { right: parent.right; top: parent.top; margins: -Theme.gapSmall }
                visible: view.control.badgeCount > 0
                text: view.control.badgeCount
            }
        }
    }
    Label {
        id: name

        objectName: "tmp_Name"
        anchors.horizontalCenter: parent.horizontalCenter
        visible: text !== ""
        text: view.control.name
        size: Theme.textTiny
        strong: true
    }
}
