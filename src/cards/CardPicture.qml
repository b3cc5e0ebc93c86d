import QtQuick
import Lumora.Ui
import Lumora.Content

// A card's picture on a warm ground, with a placeholder for as long as it has not come.
Rectangle {
    id: frame
    property alias image: picture.image
    property alias url: picture.url
    property real pictureOpacity: 1

    radius: Theme.radiusSmall
    color: Theme.goldSoft

    Icon {
        objectName: "PicturePlaceholder"
        anchors.centerIn: parent
        visible: !picture.ready
        text: "image"
        size: Math.max(Theme.textTiny, Math.min(frame.width, frame.height) / 3)
        color: Qt.darker(Theme.goldSoft, 1.15)
    }
    Item {
        anchors.fill: parent
        opacity: frame.pictureOpacity

        DownloadedImage {
            id: picture
            anchors.fill: parent
            crop: true
            radius: frame.radius
        }
    }
}
