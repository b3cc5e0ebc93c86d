import QtQuick
import Lumora.Ui
import Lumora.Cards
import Lumora.Lesson

// The front of the card that was studied: its picture, or its word.
Item {
    id: face

    required property UIResult screen
    property alias wordSize: word.size

    CardPicture {
        objectName: "go_ImageCard"
        anchors.fill: parent
        visible: face.screen.summary.pictureCard
        image: face.screen.manager.questions.card.cardUI.image
    }
    Rectangle {
        objectName: "go_VocaCard"
        anchors.fill: parent
        visible: !face.screen.summary.pictureCard
        radius: Theme.radiusSmall
        color: Theme.goldSoft

        Label {
            id: word
            objectName: "t_Voca"
            anchors { fill: parent; margins: Theme.gapSmall }
            horizontalAlignment: Text.AlignHCenter
            verticalAlignment: Text.AlignVCenter
            wrapMode: Text.WordWrap
            fontSizeMode: Text.Fit
            minimumPixelSize: Theme.textTiny
            elide: Text.ElideRight
            text: face.screen.summary.vocabulary
            strong: true
        }
    }
}
