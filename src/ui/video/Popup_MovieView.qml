import QtQuick
import Lumora.Content
import Lumora.Ui

PopupFrame {
    id: view

    required property Popup_Movie popup

    base: popup
    backgroundColor: Theme.paper

    IconButton {
        id: previous
        objectName: "bt_Previous"
        anchors { left: parent.left; top: parent.top; margins: Theme.gap }
        glyph: "arrow_back"
        text: Strings.get("video_previous")
        onClicked: view.popup.OnClickPrevious()
    }

    Label {
        id: info
        objectName: "t_Info"
        anchors { top: previous.bottom; topMargin: Theme.gap; horizontalCenter: parent.horizontalCenter }
        width: Theme.contentWidth
        horizontalAlignment: Text.AlignHCenter
        text: Strings.get("survey_common_review_6")
        size: Theme.textLarge
        strong: true
    }

    TapArea {
        objectName: "tt_Video"
        anchors { top: info.bottom; bottom: next.top; left: parent.left; right: parent.right; margins: Theme.margin }
        text: Strings.get("video_play_or_pause")
        onClicked: view.popup.video.OnClickVideo()

        DownloadedImage {
            id: picture
            anchors.fill: parent
            image: view.popup.video
            radius: Theme.radius
        }
        BusySign {
            anchors.centerIn: parent
            visible: !picture.ready
        }
    }

    PrimaryButton {
        id: next
        objectName: "bt_Next"
        anchors { bottom: parent.bottom; left: parent.left; right: parent.right; margins: Theme.margin }
        visible: view.popup.nextShown
        text: Strings.get("video_next")
        onClicked: view.popup.OnClickClose()
    }
}
