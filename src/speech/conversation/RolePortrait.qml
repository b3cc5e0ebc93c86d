import QtQuick
import Lumora.Ui
import Lumora.Content

// The round picture of a conversation's role.
Rectangle {
    id: disc
    property alias picture: image.resource

    implicitWidth: 104
    implicitHeight: implicitWidth
    radius: width / 2
    color: Theme.skySoft

    DownloadedImage {
        id: image
        anchors.fill: parent
        radius: disc.radius
    }
}
