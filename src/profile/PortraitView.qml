import QtQuick
import Lumora.Ui
import Lumora.Content
import Lumora.Profile

// A round portrait of any width, in the ring of its rank. Without a control it is an empty ring.
TapArea {
    id: view
    required property Portrait control
    readonly property string name: control?.name ?? ""
    readonly property int frame: control?.frame ?? -1
    readonly property bool hasTexture: control?.hasTexture ?? false
    readonly property color ground: control?.ground ?? Theme.surface

    objectName: "portrait"
    implicitHeight: width
    // One that a tap does nothing on leaves the tap to the row or card beneath it.
    enabled: control?.tappable ?? false
    text: view.name
    sound: ""
    // The ring, a plain child rather than the button's background: lists show many portraits, and a background is
    // made apart from the button, which costs each of them its own making.
    Rectangle {
        anchors.fill: parent
        radius: width / 2
        color: Theme.portraitRings[view.frame] ?? "transparent"

        Rectangle {
            anchors { fill: parent; margins: view.frame < 0 ? 0 : view.width / 18 }
            radius: width / 2
            color: view.hasTexture ? Theme.blank : view.ground

            // A plain text rather than a label: lists show many portraits, and the portrait names itself already.
            Text {
                objectName: "tmp_DefaultPortrait"
                anchors.centerIn: parent
                visible: !view.hasTexture
                text: Array.from(view.name)[0] ?? ""
                font { family: Theme.fontFamily; pixelSize: Math.max(1, 0.46 * view.width); bold: true }
                color: Theme.textOn(view.ground)
                textFormat: Text.PlainText
                Accessible.ignored: true
            }
            DownloadedImage {
                anchors.fill: parent
                visible: view.control !== null
                image: view.control
                crop: true
                radius: parent.radius
            }
        }
    }
    onClicked: view.control?.OnClickPortrait()
}
