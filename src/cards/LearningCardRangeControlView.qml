pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Cards

ColumnLayout {
    id: view
    required property LearningCardRangeControl control
    property bool playTypeShown: true

    component End: Column {
        id: end
        required property CardRangeEnd card
        required property string name

        spacing: Theme.gapSmall / 2

        CardPicture {
            objectName: end.name + "CardImage"
            visible: end.card.pictureShown
            width: 256
            height: 192
            image: end.card.image
        }
        Rectangle {
            visible: end.card.word !== ""
            width: 256
            height: 192
            radius: Theme.radiusSmall
            color: Theme.lilacSoft

            FitLabel {
                objectName: "t_" + end.name + "Voca"
                anchors { fill: parent; margins: Theme.gapSmall }
                horizontalAlignment: Text.AlignHCenter
                text: end.card.word
                strong: true
            }
        }
        Label {
            objectName: "t_" + end.name + "Index"
            width: 256
            horizontalAlignment: Text.AlignHCenter
            text: Strings.format("{0:N0}", end.card.number)
            strong: true
        }
    }

    component Grip: Item {
        id: grip
        required property int handle
        required property int position

        x: track.step * position
        width: Theme.touch
        height: Theme.touch
        Accessible.role: Accessible.Slider
        Accessible.name: Strings.get("card_range")

        Rectangle {
            anchors.centerIn: parent
            width: 68
            height: width
            radius: width / 2
            color: view.control.target === grip.handle ? ColorManager.Color("Btn_Normal") : "#C9C4BA"
            border { color: Theme.surface; width: 8 }
        }
        MouseArea {
            // Of two handles on one spot, the one that can go the way of the drag is taken.
            property int held: grip.handle
            property bool undecided

            anchors.fill: parent
            preventStealing: true
            onPressed: {
                held = grip.handle
                undecided = view.control.low === view.control.high
                view.control.moveHandle(held, grip.position)
            }
            onPositionChanged: mouse => {
                const position = Math.round((mapToItem(track, mouse.x, 0).x - width / 2) / track.step)
                if (undecided && position !== grip.position) {
                    held = position < grip.position ? LearningCardRangeControl.Low : LearningCardRangeControl.High
                    undecided = false
                }
                view.control.moveHandle(held, position)
            }
        }
    }

    spacing: 0

    RowLayout {
        End { card: view.control.first; name: "Start" }
        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true
            implicitHeight: playType.height

            TapArea {
                id: playType
                objectName: "bt_PlayType"
                anchors.centerIn: parent
                visible: view.playTypeShown
                text: Strings.get(["card_play_once", "card_play_repeat", "card_play_shuffle"][view.control.playType])
                contentItem: ColumnLayout {
                    spacing: 0

                    Icon {
                        Layout.alignment: Qt.AlignHCenter
                        text: ["trending_flat", "repeat", "shuffle"][view.control.playType]
                        color: Theme.primary
                    }
                    Label {
                        Layout.alignment: Qt.AlignHCenter
                        text: playType.text
                        size: Theme.textTiny
                        color: Theme.primary
                    }
                }
                onClicked: view.control.OnClickPlayType()
            }
        }
        End { card: view.control.last; name: "End" }
    }
    RowLayout {
        enabled: view.control.enabled
        spacing: 0

        IconButton {
            objectName: "bt_Left"
            glyph: "chevron_left"
            text: Strings.get("card_range_earlier")
            onClicked: view.control.OnLeftArrow()
        }
        Item {
            id: track
            readonly property real step: (width - Theme.touch) / Math.max(1, view.control.maximum)

            objectName: "sd_CardRange"
            Layout.fillWidth: true
            implicitHeight: Theme.touch
            opacity: enabled ? 1 : 0.4

            Rectangle {
                anchors.centerIn: parent
                width: parent.width - Theme.touch
                height: 20
                radius: height / 2
                color: Theme.line

                Rectangle {
                    x: lowGrip.x
                    width: highGrip.x - x
                    height: parent.height
                    color: Theme.primary
                }
            }
            Grip {
                id: lowGrip
                objectName: "LowHandle"
                handle: LearningCardRangeControl.Low
                position: view.control.low
            }
            Grip {
                id: highGrip
                objectName: "HighHandle"
                handle: LearningCardRangeControl.High
                position: view.control.high
            }
        }
        IconButton {
            objectName: "bt_Right"
            glyph: "chevron_right"
            text: Strings.get("card_range_later")
            onClicked: view.control.OnRightArrow()
        }
    }
}
