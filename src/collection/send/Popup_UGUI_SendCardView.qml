pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Avatar
import Lumora.Cards
import Lumora.Profile
import Lumora.Collection

PageFrame {
    id: view
    required property Popup_UGUI_SendCard popup

    title: Strings.get("room_name_friendroom")
    titleName: "tmp_Title"

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        Panel {
            Layout.alignment: Qt.AlignHCenter
            Layout.preferredWidth: Theme.contentWidth
            implicitHeight: friend.implicitHeight + 2 * Theme.gap

            RowLayout {
                id: friend
                anchors { fill: parent; margins: Theme.gap }
                spacing: Theme.gap

                ColumnLayout {
                    Layout.fillWidth: true
                    spacing: Theme.gapSmall

                    ProfileGroupView {
                        objectName: "profile"
                        Layout.fillWidth: true
                        control: view.popup.profile
                    }
                    Label {
                        objectName: "tmp_Turn"
                        text: Strings.get("sendcard_turn", view.popup.turn)
                        color: Theme.muted
                    }
                }
                // The friend faces the cards and catches the one sent.
                Avatar {
                    objectName: "mixAvatarController"
                    Layout.preferredWidth: 200
                    Layout.preferredHeight: 260
                    control: view.popup.avatar
                }
            }
        }
        Label {
            objectName: "tmp_Notice"
            Layout.fillWidth: true
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            horizontalAlignment: Text.AlignHCenter
            text: Strings.get("sendcard_notice")
        }
        ListView {
            id: carousel
            objectName: "sc_ScrollView"
            Layout.fillWidth: true
            Layout.preferredHeight: 400
            orientation: ListView.Horizontal
            clip: true
            spacing: Theme.gap
            model: view.popup.cards
            currentIndex: view.popup.centredIndex
            snapMode: ListView.SnapOneItem
            highlightRangeMode: ListView.StrictlyEnforceRange
            preferredHighlightBegin: (width - 280) / 2
            preferredHighlightEnd: (width + 280) / 2
            highlightMoveDuration: 350
            interactive: !view.popup.sending
            onMovementEnded: view.popup.OnCenter(currentIndex)

            delegate: Item {
                id: place
                required property var cell
                required property int index
                readonly property bool thrown: view.popup.sending && ListView.isCurrentItem

                width: 280
                height: 380
                opacity: thrown ? 0 : ListView.isCurrentItem ? 1 : 0.5
                scale: ListView.isCurrentItem ? 1 : 0.85

                Behavior on opacity { NumberAnimation { duration: 750; easing.type: Easing.InCubic } }

                MyCardListItemView {
                    cell: place.cell
                    transform: Translate { y: place.thrown ? -600 : 0; Behavior on y { NumberAnimation { duration: 750; easing.type: Easing.OutCubic } } }
                }
                TapArea {
                    objectName: "bt_SentCard" + place.index
                    anchors.fill: parent
                    text: Strings.get("collection_card", place.index + 1)
                    onClicked: view.popup.OnClickCard(place.index)
                }
            }
        }
        CardDescriptionControlView {
            Layout.fillWidth: true
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            control: view.popup.description
            size: Theme.textBody
        }
        InputField {
            id: note
            objectName: "input_Message"
            Layout.alignment: Qt.AlignHCenter
            maximumLength: view.popup.longestNote
            enabled: !view.popup.sending
            placeholderText: Strings.get("message_with_card")
            onTextChanged: view.popup.setNote(text)
        }
        Item { Layout.fillHeight: true }
    }

    buttons: PrimaryButton {
        objectName: "bt_Send"
        enabled: !view.popup.sending
        glyph: "send"
        text: Strings.get(view.popup.goesOn ? "1029" : "25")
        onClicked: view.popup.OnClickSend(note.text)
    }
}
