pragma ComponentBehavior: Bound
import QtQuick
import Lumora.Ui
import Lumora.Cards

// A card at any size. Its children stand in a column below the picture or word, which takes the height that is left.
Item {
    id: view
    required property CardUIControl control
    default property alias content: words.data
    // Lies over the picture or word.
    property alias overlay: face.data
    // For a small card: no speaker mark, badges or toggles.
    property bool plain: width < 400
    property bool vocabularyShown: true
    readonly property real inset: Math.min(Theme.radiusSmall, width / 20)
    // A card held to the height of its words, as in a battle, leaves no room for a picture: it shows none.
    readonly property bool faceShown: face.height >= width / 5

    function tint(obtained: string, lacking: string): color {
        return ColorManager.Color(control.obtained ? obtained : lacking)
    }

    implicitWidth: Theme.contentWidth
    implicitHeight: 0.6 * width + words.height

    data: [
        Rectangle {
            anchors { fill: parent; topMargin: view.inset / 2 }
            radius: body.radius
            color: view.tint("Col_Yellow", "Label_Grey")
        },
        Panel {
            id: body
            anchors { fill: parent; bottomMargin: view.inset / 2 }
            radius: Math.min(Theme.radius, view.width / 9)
            color: view.tint("Label_White", view.control.imageCard ? "Label_Black" : "Label_Grey")
        },
        TapArea {
            objectName: "bt_Card"
            anchors.fill: parent
            enabled: view.control.speakerShown
            sound: ""
            text: Strings.get("card_listen")
            onClicked: view.control.OnClickCard()
        },
        Item {
            id: face
            x: view.inset
            y: view.inset
            width: body.width - 2 * x
            height: words.y - y - (words.height > 0 ? view.inset : 0)

            // A card makes only the face that it shows: its picture or its word.
            Optional {
                shown: view.control.imageCard

                CardPicture {
                    objectName: "ImageCard"
                    anchors.fill: face
                    visible: view.faceShown
                    radius: body.radius - view.inset / 2
                    color: view.control.obtained ? Theme.goldSoft : Theme.backdrop
                    image: view.control.image
                    pictureOpacity: view.control.obtained ? 1 : 75 / 255
                }
            }
            Optional {
                shown: !view.control.imageCard

                Rectangle {
                    objectName: "VocaCard"
                    anchors.fill: face
                    visible: view.faceShown
                    radius: body.radius - view.inset / 2
                    color: view.control.obtained ? Theme.lilacSoft : Theme.line

                    FitLabel {
                        objectName: "tmp_Vocabulary"
                        anchors { fill: parent; margins: view.plain ? view.inset / 2 : view.inset }
                        visible: view.vocabularyShown
                        horizontalAlignment: Text.AlignHCenter
                        text: view.control.vocabulary
                        size: Math.max(Theme.textSmall, view.width / 9)
                        strong: true
                        color: view.tint("Label_Black", "Col_Sepia")
                    }
                }
            }
            Item {
                anchors { fill: parent; margins: Theme.gapSmall }
                visible: !view.plain

                Rectangle {
                    objectName: "sp_Speaker"
                    anchors { right: parent.right; bottom: parent.bottom; margins: Theme.keyDepth }
                    visible: view.control.speakerShown
                    width: Theme.touch - 2 * Theme.keyDepth
                    height: width
                    radius: width / 2
                    color: Theme.primary

                    Icon {
                        anchors.centerIn: parent
                        text: "volume_up"
                        color: Theme.inverse
                    }
                }
                BookmarkControlView {
                    anchors.right: parent.right
                    control: view.control.bookmark
                    ground: Theme.surface
                    topInset: Theme.keyDepth
                    bottomInset: Theme.keyDepth
                    leftInset: Theme.keyDepth
                    rightInset: Theme.keyDepth
                }
                BadgeControlView {
                    anchors { left: parent.left; bottom: parent.bottom; margins: Theme.keyDepth }
                    visible: view.control.badgesShown
                    control: view.control.badges
                }
                Optional {
                    shown: view.control.likeShown

                    Row {
                        objectName: "likeGroup"
                        spacing: Theme.gapSmall

                        IconButton {
                            objectName: "tg_Like"
                            glyph: view.control.like ? "thumb_up" : "thumb_up_off_alt"
                            color: view.control.like ? Theme.primary : Theme.muted
                            ground: Theme.surface
                            text: Strings.get("card_like")
                            onClicked: view.control.OnToggleLike(!view.control.like)
                        }
                        IconButton {
                            objectName: "tg_Dislike"
                            glyph: view.control.dislike ? "thumb_down" : "thumb_down_off_alt"
                            color: view.control.dislike ? Theme.wrong : Theme.muted
                            ground: Theme.surface
                            text: Strings.get("card_dislike")
                            onClicked: view.control.OnToggleDislike(!view.control.dislike)
                        }
                    }
                }
            }
        },
        Column {
            id: words
            objectName: "layout_Words"
            anchors { left: body.left; right: body.right; bottom: body.bottom; margins: view.inset }
            spacing: Theme.gapSmall
        }
    ]
}
