import QtQuick
import Lumora.Content
import Lumora.Ui

// A course's picture, over a placeholder that stays if the picture never comes.
Rectangle {
    id: frame
    property alias url: picture.url

    radius: Theme.radiusSmall
    color: Theme.goldSoft

    Emoji {
        anchors.centerIn: parent
        visible: !picture.ready
        text: visible ? "📘" : "" // Once the picture is there, the stand-in is not laid out.
        size: Math.max(Theme.textTiny, Math.min(frame.width, frame.height) / 2)
    }
    DownloadedImage {
        id: picture
        objectName: "tt_Image"
        anchors.fill: parent
        crop: true
        radius: frame.radius
    }
}
