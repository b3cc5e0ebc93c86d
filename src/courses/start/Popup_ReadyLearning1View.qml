pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Cards
import Lumora.Courses

PageFrame {
    id: view
    required property Popup_ReadyLearning1 popup
    readonly property ReadyLearningUI ui: popup.ui
    readonly property bool friendRoom: ui.room === ReadyLearningUI.Friend
    readonly property bool reviewRoom: ui.room === ReadyLearningUI.Review

    title: ui.title
    titleName: "tmp_Title"
    backgroundColor: friendRoom ? Theme.correctSoft : reviewRoom ? Theme.lilacSoft : Theme.goldSoft

    ColumnLayout {
        anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin }
        spacing: Theme.gap

        Panel {
            id: card
            objectName: view.ui.isImageCard ? "ImageCard" : "VocaCard"
            Layout.fillWidth: true
            Layout.fillHeight: true

            // The card swings in each time the popup shows, and is put back where the swing starts while it is hidden.
            ParallelAnimation {
                id: entry
                running: true

                NumberAnimation {
                    target: card
                    property: "rotation"
                    from: -5
                    to: 0
                    duration: Theme.slow
                    easing.type: Easing.OutBack
                }
                NumberAnimation {
                    target: card
                    property: "scale"
                    from: 0.85
                    to: 1
                    duration: Theme.slow
                    easing.type: Easing.OutBack
                }
            }
            Connections {
                target: view

                function onVisibleChanged() {
                    if (view.visible) {
                        entry.restart()
                    } else {
                        entry.stop()
                        card.rotation = -5
                        card.scale = 0.85
                    }
                }
            }

            ColumnLayout {
                anchors { fill: parent; margins: Theme.gap; topMargin: Theme.gapSmall }
                spacing: Theme.gapSmall

                RowLayout {
                    Layout.minimumHeight: Theme.touch
                    spacing: Theme.radiusSmall

                    Badge {
                        objectName: "tmp_CardIndex"
                        text: view.ui.cardNumber
                        size: Theme.textBody
                        color: Theme.primary
                    }
                    FitLabel {
                        objectName: "tmp_ContentsType"
                        Layout.fillWidth: true
                        text: view.ui.courseName
                        strong: true
                    }
                    BookmarkControlView { control: view.ui.bookmark }
                }
                Item {
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    // Only the face that the card shows is made.
                    Repeater {
                        model: view.ui.isImageCard ? 1 : 0

                        CardPicture {
                            objectName: "TT_CardImage"
                            anchors.fill: parent
                            image: view.ui.picture
                        }
                    }
                    Repeater {
                        model: view.ui.isImageCard ? 0 : 1

                        FlashCard {
                            anchors.fill: parent
                            word: view.ui.word
                        }
                    }
                    Badge {
                        objectName: "tmp_Combo"
                        x: Theme.radiusSmall
                        y: Theme.radiusSmall
                        visible: view.ui.combo > 0
                        text: Strings.get(3115) + " " + view.ui.combo
                        size: Theme.textSmall
                        color: Theme.ink
                        textColor: Theme.gold
                    }
                }
                LeftAlignedLabel {
                    objectName: "tmp_Interpretation"
                    Layout.fillWidth: true
                    Layout.margins: Theme.gapSmall
                    visible: markup !== ""
                    markup: view.ui.interpretation
                    size: Theme.textButton
                }
            }
        }
        Panel {
            Layout.fillWidth: true
            Layout.preferredHeight: progress.implicitHeight + 2 * Theme.radius
            visible: !view.friendRoom

            RowLayout {
                id: progress
                anchors { fill: parent; margins: Theme.radius }
                spacing: Theme.radius

                StageGaugesView { id: gauges; Layout.alignment: Qt.AlignCenter; gauges: view.ui.gauges }
                Column {
                    objectName: "go_KeyExpression"
                    visible: view.ui.keyExpression !== ""

                    Label {
                        objectName: "t_KeyExpressionTitle"
                        text: Strings.get("ui_text_keyexpression")
                        size: Theme.textSmall
                        strong: true
                        color: Theme.primary
                    }
                    RichLabel {
                        objectName: "t_KeyExpression"
                        // Not left to the layout, which cannot settle around a text that wraps.
                        width: progress.width - gauges.implicitWidth - progress.spacing
                        markup: view.ui.keyExpression
                        strong: true
                    }
                }
            }
        }
        Repeater {
            // Made once the partner is known, which may be a frame after the popup opens.
            model: view.friendRoom && view.ui.friendRoom.filled ? 1 : 0

            ReadyLearningFriendRoomUIView {
                Layout.fillWidth: true
                room: view.ui.friendRoom
            }
        }
    }

    buttons: [
        SecondaryButton {
            objectName: "bt_Free"
            visible: view.reviewRoom
            text: Strings.get("freereview")
            onClicked: view.ui.OnClickFree()
        },
        SecondaryButton {
            objectName: "bt_Setting"
            visible: view.friendRoom && view.ui.friendRoom.hasSettings // cleared while the panel is not filled
            text: Strings.get("learningsetting")
            onClicked: view.ui.friendRoom.OnClickSettings()
        },
        PrimaryButton {
            objectName: "bt_Start"
            visible: !view.ui.reviewsWrongCards
            text: Strings.get("button_start")
            onClicked: view.popup.OnClickStart()
        },
        PrimaryButton {
            objectName: "bt_StartWrongCard"
            visible: view.ui.reviewsWrongCards
            enabled: view.ui.hasWrongCards
            text: Strings.get("ui_text_review_btn_wrongcard")
            onClicked: view.popup.OnClickStartWrongCard()
        }
    ]
}
