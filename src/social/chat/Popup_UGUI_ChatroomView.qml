pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Avatar
import Lumora.Content
import Lumora.Profile
import Lumora.Services
import Lumora.Social

// A conversation: the two avatars over the other learner's wall, the lines with a date line before each day, and a
// line to write.
PageFrame {
    id: view
    required property Popup_UGUI_Chatroom popup

    title: Strings.get("chat") + " · " + Strings.asWritten(view.popup.nickname)
    titleName: "tmp_Title"

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gapSmall

        Panel {
            objectName: "go_Avatars"
            Layout.leftMargin: Theme.margin
            Layout.preferredWidth: Theme.contentWidth
            Layout.preferredHeight: 360
            color: Theme.skySoft
            clip: true

            DownloadedImage {
                objectName: "tt_Wallpaper"
                anchors.fill: parent
                resource: view.popup.wallpaper
                crop: true
                radius: Theme.radius
            }
            Avatar {
                anchors { left: parent.left; leftMargin: Theme.gap; bottom: parent.bottom }
                width: 220
                height: 330
                control: view.popup.myAvatar
            }
            Avatar {
                anchors { right: parent.right; rightMargin: Theme.gap; bottom: parent.bottom }
                width: 220
                height: 330
                control: view.popup.otherAvatar
            }
            IconButton {
                objectName: "bt_Clear"
                anchors { top: parent.top; right: parent.right; margins: Theme.gapSmall }
                glyph: "delete_sweep"
                text: Strings.get("chat_clear")
                ground: Theme.surface
                implicitWidth: Theme.touch
                implicitHeight: Theme.touch
                onClicked: view.popup.OnClickClear()
            }
        }
        ScrollList {
            id: list
            objectName: "sc_Scroller"
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: view.popup.lines
            loading: view.popup.loading
            emptyText: view.popup.showsNotice ? Strings.get("chatting_notice") : ""
            emptyEmoji: "💬"
            delegate: Item {
                id: row
                required property int kind
                required property string message
                required property string rich
                required property string time
                required property string date
                readonly property bool isDate: kind === ChatLines.Date
                readonly property bool isMine: kind === ChatLines.Mine

                width: list.rowWidth
                implicitHeight: isDate ? dateLine.implicitHeight + Theme.gapSmall : balloon.implicitHeight + Theme.gapSmall

                Chip {
                    id: dateLine
                    objectName: "t_Date"
                    anchors.horizontalCenter: parent.horizontalCenter
                    visible: row.isDate
                    enabled: false
                    text: row.date
                }
                RowLayout {
                    id: balloon
                    visible: !row.isDate
                    anchors { left: parent.left; right: parent.right }
                    layoutDirection: row.isMine ? Qt.RightToLeft : Qt.LeftToRight
                    spacing: Theme.gapSmall

                    PortraitView {
                        Layout.alignment: Qt.AlignTop
                        Layout.preferredWidth: Theme.touch
                        visible: !row.isMine
                        control: view.popup.portrait
                    }
                    ColumnLayout {
                        Layout.maximumWidth: list.rowWidth * 0.72
                        spacing: 4

                        RowLayout {
                            visible: !row.isMine
                            spacing: Theme.gapSmall
                            Label { objectName: "t_OtherNickname"; text: view.popup.nickname; size: Theme.textTiny; strong: true }
                            Label { objectName: "t_OtherLevel"; text: view.popup.levelText; size: Theme.textTiny; color: Theme.muted }
                        }
                        Panel {
                            Layout.alignment: row.isMine ? Qt.AlignRight : Qt.AlignLeft
                            Layout.maximumWidth: list.rowWidth * 0.72
                            implicitWidth: text.implicitWidth + 2 * Theme.gap
                            implicitHeight: text.implicitHeight + 2 * Theme.gapSmall
                            color: row.isMine ? Theme.primary : Theme.surface

                            Label {
                                id: text
                                objectName: row.isMine ? "t_MyMessage" : "t_OtherMessage"
                                anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap; topMargin: Theme.gapSmall; bottomMargin: Theme.gapSmall }
                                width: Math.min(implicitWidth, list.rowWidth * 0.72 - 2 * Theme.gap)
                                textFormat: Text.RichText
                                text: row.rich
                                color: row.isMine ? Theme.inverse : Theme.ink
                                Accessible.name: row.message
                                onLinkActivated: link => links.open(link)
                            }
                        }
                        Label {
                            objectName: row.isMine ? "t_MyTime" : "t_OtherTime"
                            Layout.alignment: row.isMine ? Qt.AlignRight : Qt.AlignLeft
                            text: row.time
                            size: Theme.textTiny
                            color: Theme.muted
                        }
                    }
                    Item { Layout.fillWidth: true }
                }
            }
            onMovementEnded: if (atYBeginning) view.popup.OnScrolledToTop()

            OpenHyperlinks { id: links }
            Connections {
                target: view.popup
                function onScrollToEnd() { list.forceLayout(); list.positionViewAtEnd() }
                function onKeepRowAtTop(row) { list.positionViewAtIndex(row, ListView.Beginning) }
            }
        }
        RowLayout {
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            Layout.bottomMargin: Theme.gap
            spacing: Theme.gapSmall

            InputField {
                id: input
                objectName: "input"
                Layout.fillWidth: true
                maximumLength: 100
                placeholderText: Strings.get("chat_hint")
                onAccepted: view.popup.OnSubmit(text)
            }
            IconButton {
                objectName: "bt_Send"
                glyph: "send"
                text: Strings.get("chat_send")
                color: Theme.inverse
                ground: Theme.primary
                implicitWidth: Theme.touch
                implicitHeight: Theme.touch
                onClicked: view.popup.OnSubmit(input.text)
            }
            Connections {
                target: view.popup
                // A syllable that the keyboard still holds would otherwise be committed into the next message.
                function onSent() {
                    DeviceInput.dropTyping()
                    input.text = ""
                }
                function onPartnerChanged() { onSent() }
            }
        }
    }
}
