import QtQuick
import Lumora.Ui
import Lumora.App

Rectangle {
    id: view
    required property StartSceneController scene
    readonly property SplashControl panel: scene.panel
    readonly property StartAnimationControl animation: scene.animation

    // A line of the sample dialogue, which pops up from its tail.
    component Bubble: Rectangle {
        id: bubble
        property alias text: line.text
        property bool fromRight: false
        property int delay

        width: line.width + 2 * Theme.radius
        height: line.height + 2 * Theme.radiusSmall
        radius: Theme.radius
        transformOrigin: fromRight ? Item.BottomRight : Item.BottomLeft

        SequentialAnimation on scale {
            PropertyAction { value: 0 }
            PauseAnimation { duration: bubble.delay }
            NumberAnimation { to: 1; duration: Theme.normal; easing.type: Easing.OutBack }
        }

        Rectangle {
            x: bubble.fromRight ? parent.width - 110 : 70
            y: parent.height - 26
            width: 40
            height: 40
            radius: 8
            rotation: 45
            color: bubble.color
        }
        Label { id: line; anchors.centerIn: parent; wrapMode: Text.NoWrap; strong: true; color: Theme.textOn(bubble.color) }
    }
    component Credit: Row {
        property alias mark: picture.source
        property alias name: caption.text

        spacing: Theme.gapSmall

        Art { id: picture; width: 56; height: 56; anchors.verticalCenter: parent.verticalCenter }
        Label { id: caption; size: Theme.textSmall; strong: true; color: Theme.inverse }
    }

    objectName: "Start"
    anchors.fill: parent
    gradient: Gradient {
        GradientStop { position: 0; color: Theme.sky }
        GradientStop { position: 0.45; color: Theme.skySoft }
        GradientStop { position: 0.8; color: Theme.goldSoft }
    }

    Art {
        id: town
        anchors.bottom: parent.bottom
        width: Theme.canvasWidth
        height: 1160
        source: "art/town.svg"

        Item {
            anchors.fill: parent
            visible: opacity > 0
            opacity: view.scene.dialogueShown ? 1 : 0

            Behavior on opacity { NumberAnimation { duration: Theme.normal } }

            Bubble { objectName: "t_Text_0"; x: Theme.margin; y: 300 - height; text: view.panel.question; color: Theme.surface; delay: 100 }
            Bubble { objectName: "t_Text_1"; x: town.width - width - Theme.margin; y: 430 - height; text: view.panel.reply; color: Theme.primary; fromRight: true; delay: 350 }
        }
    }
    Art { y: 40; width: Theme.canvasWidth; height: 260; source: "art/clouds.svg" }

    Column {
        anchors.horizontalCenter: parent.horizontalCenter
        y: (town.y - height) / 2 + 80
        spacing: Theme.gap

        Art {
            objectName: "Title"
            anchors.horizontalCenter: parent.horizontalCenter
            width: 860
            height: 220
            source: "art/wordmark.svg"
            Accessible.role: Accessible.Heading
            Accessible.name: "Lumora"

            NumberAnimation on scale { from: 0.8; to: 1; duration: Theme.slow; easing.type: Easing.OutBack }

            // The sun is the word's "o".
            Art {
                x: 437
                width: 200
                height: 200
                source: "art/sun.svg"

                NumberAnimation on y { from: -220; to: 22; duration: 650; easing.type: Easing.OutBounce }
                NumberAnimation on rotation { from: -40; to: 0; duration: 900; easing.type: Easing.OutBack }
            }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            spacing: Theme.gapSmall

            Label { objectName: "t_Edition"; text: view.panel.editionTitle; strong: true }
            Art { visible: view.panel.partnerShown; anchors.verticalCenter: parent.verticalCenter; width: 56; height: 56; source: "art/partner.svg" }
        }
        Row {
            anchors.horizontalCenter: parent.horizontalCenter
            topPadding: Theme.gapSmall
            spacing: Theme.gap

            TitleTile { objectName: "tmp_2"; word: view.animation.wrongWord; openWidth: 230; wrong: true }
            TitleTile { objectName: "tmp_1"; word: view.animation.closingWord; openWidth: 130 }
            TitleTile { objectName: "tmp_3"; word: view.animation.language; openWidth: 240 }
        }
    }

    Label {
        objectName: "t_LoadingText"
        anchors { left: parent.left; right: parent.right; bottom: credits.top; margins: Theme.margin; bottomMargin: Theme.gap }
        horizontalAlignment: Text.AlignHCenter
        text: view.panel.hint
        size: Theme.textSmall
        color: Theme.inverse
    }
    Row {
        id: credits
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.radius }
        spacing: Theme.margin

        Credit { objectName: "logo"; mark: "art/maker.svg"; name: "Vantorra" }
        Credit { objectName: "yxqLogo"; visible: view.animation.partnerShown; mark: "art/partner.svg"; name: "YXQ" }
    }
}
