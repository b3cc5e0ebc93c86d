pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Avatar

// The fitting room: the avatar on a stage, the zoom, and a button for each list of parts.
ColumnLayout {
    id: root

    required property AvatarChoices maker
    // Whether the part buttons take taps; the zoom always does.
    property bool canChoose: true

    component PartButton: TapArea {
        id: button

        required property var choice
        required property string emoji
        required property string labelName

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        implicitHeight: 250

        enabled: root.canChoose
        background: KeyFace {
            face: button.enabled ? Theme.surface : Theme.line
            down: button.down

            Column {
                anchors.centerIn: parent
                width: parent.width - Theme.gapSmall
                spacing: 10
                opacity: button.enabled ? 1 : 0.4

                Emoji {
                    width: parent.width
                    height: 96
                    text: button.emoji
                    size: 76
                }
                FitLabel {
                    objectName: button.labelName
                    width: parent.width
                    horizontalAlignment: Text.AlignHCenter
                    text: button.text
                    strong: true
                    Accessible.ignored: true
                }
                Dots {
                    anchors.horizontalCenter: parent.horizontalCenter
                    count: button.choice.count
                    current: button.choice.index
                }
            }
        }
    }

    component Dots: Row {
        id: dots

        property int count
        property int current

        spacing: 8

        Repeater {
            model: dots.count

            Rectangle {
                required property int index

                width: index === dots.current ? 32 : 14
                height: 14
                radius: 7
                color: index === dots.current ? Theme.primary : Theme.edge
            }
        }
    }

    spacing: Theme.gapSmall

    Rectangle {
        id: stage

        objectName: "card"
        Layout.fillWidth: true
        Layout.fillHeight: true
        radius: Theme.radiusLarge
        clip: true
        gradient: Gradient {
            GradientStop { position: 0; color: Theme.sky }
            GradientStop { position: 1; color: Theme.skySoft }
        }

        // Behind the avatar, which stands on the floor however tall the stage is.
        Rectangle {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 175 }
            width: 760
            height: width
            radius: width / 2
            color: Theme.surface
            opacity: 0.45
        }
        Emoji { x: 50; y: 60; text: "🎈"; size: 130 }
        Emoji { x: stage.width - 180; y: 170; text: "✨"; size: 90 }
        Rectangle {
            anchors.bottom: parent.bottom
            width: parent.width
            height: 190
            radius: stage.radius
            color: Theme.goldSoft

            Rectangle { width: parent.width; height: stage.radius; color: parent.color }
            Emoji { x: 30; y: -110; text: "🪴"; size: 150 }
        }

        AvatarRig {
            objectName: "avatarTR"
            anchors.horizontalCenter: parent.horizontalCenter
            y: stage.height - 215 - height + root.maker.avatar.localScale.y
            width: stage.width
            height: 540
            figure: root.maker.avatar
        }

        MultiPointTouchArea {
            property real spread: 0

            function measure(): real {
                return Math.hypot(first.x - second.x, first.y - second.y)
            }

            anchors.fill: parent
            mouseEnabled: false
            minimumTouchPoints: 2
            maximumTouchPoints: 2
            touchPoints: [
                TouchPoint { id: first },
                TouchPoint { id: second }
            ]
            onPressed: spread = measure()
            onUpdated: {
                root.maker.pinch(measure() - spread)
                spread = measure()
            }
        }
    }

    RowLayout {
        spacing: Theme.gapSmall

        Icon { text: "zoom_out" }
        ValueSlider {
            objectName: "sd_Zoom"
            Layout.fillWidth: true
            value: root.maker.zoom
            Accessible.name: Strings.get("avatar_zoom")
            onMoved: root.maker.OnChangeZoom(value)
        }
        Icon { text: "zoom_in" }
    }

    RowLayout {
        spacing: 20

        PartButton {
            objectName: "bt_Face"
            labelName: "t_Face"
            text: Strings.get("face")
            emoji: "😊"
            choice: root.maker.choices[0]
            onClicked: root.maker.OnClickFace()
        }
        PartButton {
            objectName: "bt_Skin"
            labelName: "t_Skin"
            text: Strings.get("skin")
            emoji: "🎨"
            choice: root.maker.choices[1]
            onClicked: root.maker.OnClickSkin()
        }
        PartButton {
            objectName: "bt_Hair"
            labelName: "t_Hair"
            text: Strings.get("hair")
            emoji: "✂️"
            choice: root.maker.choices[2]
            onClicked: root.maker.OnClickHair()
        }
        PartButton {
            objectName: "bt_Cloth"
            labelName: "t_Cloth"
            text: Strings.get("top")
            emoji: "👕"
            choice: root.maker.choices[3]
            onClicked: root.maker.OnClickCloth()
        }
    }

    Component.onCompleted: maker.avatar.animator.SetTrigger("Greet")
}
