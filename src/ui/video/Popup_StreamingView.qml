import QtQuick
import Lumora.Content
import Lumora.Ui

PopupFrame {
    id: view

    required property Popup_Streaming popup

    base: popup
    backgroundColor: Theme.ink
    onBackgroundTapped: popup.OnClickClose()

    DownloadedImage {
        id: video
        objectName: "Video"
        anchors.centerIn: parent
        width: parent.width
        height: ready ? Math.min(0.6 * view.height, width * implicitHeight / implicitWidth) : width * 9 / 16
        image: view.popup.video
    }

    Rectangle {
        objectName: "sp_SubtitleBackground"
        anchors { top: video.bottom; topMargin: Theme.margin; horizontalCenter: parent.horizontalCenter }
        width: line.contentWidth + 2 * Theme.gap
        height: line.height + 2 * Theme.gapSmall
        radius: Theme.radiusSmall
        color: Theme.paper
        visible: view.popup.subtitlesOn && line.text !== ""

        Label {
            id: line
            objectName: "t_SubTitle"
            anchors.centerIn: parent
            width: Theme.contentWidth - 2 * Theme.gap
            horizontalAlignment: Text.AlignHCenter
            text: view.popup.subtitle
        }
    }

    Item {
        objectName: "controller"
        anchors.fill: parent
        visible: view.popup.controlsShown

        IconButton {
            objectName: "bt_Exit"
            anchors { left: parent.left; top: parent.top; margins: Theme.gap }
            glyph: "close"
            color: Theme.inverse
            text: Strings.get("video_exit")
            onClicked: view.popup.OnClickExit()
        }

        Row {
            anchors { right: parent.right; rightMargin: Theme.margin; top: parent.top; topMargin: Theme.gap }
            spacing: Theme.gapSmall
            visible: view.popup.hasSubtitles

            Label {
                objectName: "t_Sub"
                anchors.verticalCenter: parent.verticalCenter
                text: Strings.get("text_subtitle")
                color: Theme.inverse
            }
            SwitchToggle {
                objectName: "tg_Subtitle"
                text: Strings.get("text_subtitle")
                on: view.popup.subtitlesOn
                onClicked: view.popup.OnChangeSubtitle(!on)
            }
        }

        IconButton {
            id: playButton
            objectName: view.popup.playing ? "bt_Pause" : "bt_Play"
            anchors { left: parent.left; bottom: parent.bottom; margins: Theme.margin }
            width: Theme.buttonHeight
            height: width
            glyph: view.popup.playing ? "pause" : "play_arrow"
            color: Theme.inverse
            ground: Theme.primary
            text: Strings.get(view.popup.playing ? "video_pause" : "video_play")
            onClicked: view.popup.playing ? view.popup.OnClickPause() : view.popup.OnClickPlay()
        }

        ValueSlider {
            id: bar
            objectName: "sd_Player"
            anchors { left: playButton.right; right: parent.right; verticalCenter: playButton.verticalCenter }
            anchors { leftMargin: Theme.gap; rightMargin: Theme.margin }
            fill: Theme.gold
            Accessible.name: Strings.get("video_position")
            onMoved: view.popup.OnChangeValueBar(value)

            // The video must not pull the handle from under the finger.
            Binding on value {
                when: !bar.pressed
                value: view.popup.position
                restoreMode: Binding.RestoreNone
            }

            background: Gauge {
                objectName: "sd_Downloaded"
                y: (bar.height - height) / 2
                width: bar.width
                height: 20
                color: Theme.muted
                fill: Theme.edge
                value: view.popup.buffered

                Gauge {
                    anchors.fill: parent
                    color: "transparent"
                    fill: bar.fill
                    value: (bar.handle.x + bar.handle.width / 2) / width
                    animated: false
                }
            }
        }
    }

    BusySign {
        objectName: "loading"
        anchors.centerIn: parent
        color: Theme.gold
        visible: view.popup.loading
    }
}
