import QtQuick
import Lumora.Ui
import Lumora.Content
import Lumora.Profile

// A round portrait of any width, in the ring of its rank.
TapArea {
    id: view
    required property Portrait control
    readonly property var rings: [Theme.surface, "#8FD3A8", Theme.sky, "#D08C54", "#B8C0CC", Theme.gold, Theme.primary, Theme.wrong]

    objectName: "portrait"
    implicitHeight: width
    text: control.name
    sound: ""
    background: Rectangle {
        radius: width / 2
        color: view.rings[view.control.frame] ?? "transparent"

        Rectangle {
            anchors { fill: parent; margins: view.control.frame < 0 ? 0 : view.width / 18 }
            radius: width / 2
            color: view.control.hasTexture ? Theme.blank : view.control.ground

            Label {
                objectName: "tmp_DefaultPortrait"
                anchors.centerIn: parent
                visible: !view.control.hasTexture
                text: Array.from(view.control.name)[0] ?? ""
                size: Math.max(1, 0.46 * view.width)
                strong: true
                color: Theme.textOn(view.control.ground)
                Accessible.ignored: true
            }
            DownloadedImage {
                anchors.fill: parent
                image: view.control
                crop: true
                radius: parent.radius
            }
        }
    }
    onClicked: control.OnClickPortrait()
}
