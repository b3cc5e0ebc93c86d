pragma ComponentBehavior: Bound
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
        border { color: view.control.state === LearningGaugeControl.Mastered ? Theme.gold : Theme.line; width: view.thickness }

        // Only the face of the gauge's state is made: rows of gauges are many, and most faces are never shown.
        Repeater {
            model: view.control.state === LearningGaugeControl.Locked ? 1 : 0

            Icon {
                objectName: "Locked"
                anchors.centerIn: parent
                text: "lock"
                size: 0.45 * view.diameter
            }
        }
        Repeater {
            model: view.control.state === LearningGaugeControl.Mastered ? 1 : 0

            Emoji {
                objectName: "Mastered"
                anchors.centerIn: parent
                text: ["🥉", "🥈", "🥇"][view.control.medal] ?? ""
                size: view.diameter / 2
            }
        }
        Repeater {
            model: view.control.state === LearningGaugeControl.Progressed ? 1 : 0

            Item {
                objectName: "Progressed"
                anchors.fill: parent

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
                // A number and a smaller sign on its baseline: two plain texts cost less to lay out than one of markup.
                // Both are of a size of the theme, whose fonts are set up already; the sign is drawn at half of it.
                Row {
                    anchors.centerIn: parent
                    Accessible.role: Accessible.StaticText
                    Accessible.name: percent.text + sign.text

                    Label {
                        id: percent
                        objectName: "tmp_ProgressedNum"
                        text: Strings.format("{0:N0}", view.control.percent)
                        size: Theme.textSizeWithin(0.32 * view.diameter)
                        strong: true
                        wrapMode: Text.NoWrap
                        Accessible.ignored: true
                    }
                    Item {
                        width: sign.implicitWidth * sign.scale
                        height: percent.height

                        Label {
                            id: sign
                            y: percent.baselineOffset - baselineOffset * scale
                            transformOrigin: Item.TopLeft
                            scale: 0.5
                            text: "%"
                            size: percent.size
                            strong: true
                            wrapMode: Text.NoWrap
                            Accessible.ignored: true
                        }
                    }
                }
                Badge {
                    objectName: "Badge"
                    anchors { right: parent.right; top: parent.top; margins: -Theme.gapSmall }
                    visible: view.control.badgeCount > 0
                    text: view.control.badgeText
                }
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
