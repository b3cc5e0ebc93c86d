import QtQuick
import Lumora.Ui

// A DialogFrame that rises from the bottom edge, near the thumb.
PopupFrame {
    id: frame
    default property alias content: card.content
    property alias buttons: card.buttons
    property alias title: card.title
    property alias titleName: card.titleName
    property real risen

    backgroundColor: Theme.scrim
    backgroundOpacity: risen
    onBackgroundTapped: base.top.OnClickBackground()

    data: [
        // Squares off the card's lower corners.
        Rectangle {
            anchors { left: card.left; right: card.right; bottom: card.bottom }
            height: card.radius
            color: card.color
        },
        FloatingCard {
            id: card
            y: frame.height - height * frame.risen
            width: frame.width
            maximumHeight: frame.height - Theme.margin
            controller: frame.base.top
        }
    ]

    NumberAnimation on risen { running: !frame.base.spare; from: 0; to: 1; duration: Theme.normal; easing.type: Easing.OutCubic }
}
