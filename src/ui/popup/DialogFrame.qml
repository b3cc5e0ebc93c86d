import QtQuick
import Lumora.Ui

// A popup that floats in the middle of a dimmed screen. Its children stand in a ColumnLayout; `buttons` share a row
// below them. A tap beside it acts as the title bar's close.
PopupFrame {
    id: frame
    default property alias content: card.content
    property alias buttons: card.buttons
    property alias title: card.title
    property alias titleName: card.titleName

    backgroundColor: Theme.scrim
    onBackgroundTapped: base.top.OnClickBackground()

    data: [
        FloatingCard {
            id: card
            anchors.centerIn: parent
            width: Theme.contentWidth
            maximumHeight: frame.height - 2 * Theme.barHeight
            controller: frame.base.top

            NumberAnimation on scale { running: !frame.base.spare; from: 0.88; to: 1; duration: Theme.normal; easing.type: Easing.OutBack }
        }
    ]

    // A spare, made ahead, comes in as it is opened.
    NumberAnimation on opacity { running: !frame.base.spare; from: 0; to: 1; duration: Theme.quick }
}
