pragma ComponentBehavior: Bound
import QtQuick
import Lumora.Ui
import Lumora.Cards
import Lumora.Collection

// One card of a collection grid: a tap opens its detail.
Item {
    id: view
    required property MyCardListItem cell

    objectName: "bt_MyCard" + cell.number
    implicitWidth: 280
    implicitHeight: 380

    Component.onCompleted: cell.OnShown()

    Rectangle {
        anchors { fill: body; topMargin: Theme.keyDepth; bottomMargin: -Theme.keyDepth }
        radius: body.radius
        color: ColorManager.Color("Col_Yellow")
    }
    Panel {
        id: body
        anchors { fill: parent; bottomMargin: Theme.keyDepth }
        radius: Theme.radiusSmall

        TapArea {
            objectName: "bt_Card"
            anchors.fill: parent
            text: Strings.get("collection_card", view.cell.number)
            onClicked: view.cell.OnClickCard()
        }
        // Where the picture or the word stands; a card makes only the one that it shows, and a mark only if it has it.
        Item {
            id: face
            x: Theme.gapSmall
            y: Theme.gapSmall
            width: parent.width - 2 * x
            height: parent.height - y - badges.height - 2 * Theme.gapSmall
        }
        Optional {
            shown: view.cell.imageCard

            CardPicture {
                anchors.fill: face
                image: view.cell.image
                radius: Theme.radiusSmall / 2
            }
        }
        Optional {
            shown: !view.cell.imageCard

            Rectangle {
                anchors.fill: face
                radius: Theme.radiusSmall / 2
                color: Theme.lilacSoft

                FitLabel {
                    objectName: "tmp_Voca"
                    anchors { fill: parent; margins: Theme.gapSmall }
                    horizontalAlignment: Text.AlignHCenter
                    text: view.cell.vocabulary
                    size: Theme.textBody
                    strong: true
                }
            }
        }
        Badge {
            objectName: "tmp_Number"
            anchors { left: face.left; top: face.top; margins: Theme.gapSmall / 2 }
            text: view.cell.number
            color: Theme.ink
        }
        Optional {
            shown: view.cell.isNew

            Badge {
                objectName: "sp_New"
                anchors { right: face.right; top: face.top; margins: Theme.gapSmall / 2 }
                text: Strings.get("collection_new")
            }
        }
        Optional {
            shown: view.cell.isReview

            Badge {
                objectName: "sp_Review"
                anchors { right: face.right; top: face.top; margins: Theme.gapSmall / 2 }
                text: Strings.get("ui_text_1")
                color: Theme.muted
            }
        }
        BadgeControlView {
            id: badges
            anchors { left: parent.left; bottom: parent.bottom; margins: Theme.gapSmall }
            control: view.cell.badges
            badgeSize: 52
            spacing: 4
        }
        BookmarkControlView {
            anchors { right: parent.right; bottom: parent.bottom; rightMargin: -Theme.gapSmall / 2; bottomMargin: -Theme.gapSmall }
            control: view.cell.bookmark
        }
    }
}
