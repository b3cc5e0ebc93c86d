pragma ComponentBehavior: Bound
import QtQuick
import Lumora.Ui
import Lumora.Home

// One floor of the building: its wall, its furniture, its resident, and the learner's avatar while that is here.
// Children stand in the room, before the furniture; the left part is for the words and the buttons.
Item {
    id: storey

    required property BaseFeed base
    required property BuildingScrollRectView building
    default property alias content: things.data
    property color wall
    property color floor: Qt.darker(wall, 1.2)
    property string furniture
    property alias title: name.text
    property alias note: hint.text
    property alias noteName: hint.objectName
    readonly property BuildingMyAvatarController me: building.home.myAvatar
    readonly property real residentX: 668
    readonly property real learnerX: 822

    height: building.home.building.rowHeight + building.roomGrowth

    Rectangle {
        x: 30
        // Overlaps its neighbours, so that no seam shows at any scale.
        width: parent.width - 2 * x
        height: parent.height + 1
        color: storey.building.wall
    }
    Item {
        x: Theme.margin - frame.thickness
        width: frame.width
        height: parent.height
        clip: slide.running

        Rectangle {
            id: frame

            readonly property int thickness: 5

            objectName: "sp_Frame"
            y: 10 - thickness
            width: room.width + 2 * thickness
            height: room.height + 2 * thickness
            radius: room.radius + thickness
            color: storey.base.frameColor

            Behavior on color { ColorAnimation { duration: storey.building.home.dayAndNight.fadeMilliseconds } }

            Rectangle {
                id: room

                // Where the wall meets the floor, from the top.
                readonly property real floorLine: (height - 340 + 291) / height

                objectName: "tr_Room"
                anchors.centerIn: parent
                width: Theme.contentWidth
                height: 340 + storey.building.roomGrowth
                radius: 16
                gradient: Gradient {
                    GradientStop { position: 0; color: Qt.lighter(storey.wall, 1.03) }
                    GradientStop { position: room.floorLine; color: storey.wall }
                    GradientStop { position: room.floorLine + 0.001; color: storey.floor }
                }

                // A higher ceiling has a lamp.
                Repeater {
                    model: room.height - stage.height >= 80 ? 1 : 0

                    Item {
                        x: 760
                        width: 80
                        height: room.height - stage.height - 4

                        Rectangle {
                            anchors.horizontalCenter: parent.horizontalCenter
                            width: 4
                            height: parent.height - 44
                            color: Qt.darker(storey.floor, 1.4)
                        }
                        Emoji {
                            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
                            text: "💡"
                            size: 56
                            rotation: 180
                        }
                    }
                }
                // The floor and all that stands on it; a taller room has a higher ceiling.
                Item {
                    id: stage

                    y: parent.height - height
                    width: parent.width
                    height: 340

                    Rectangle {
                        y: 282
                        width: parent.width
                        height: 11
                        color: Qt.alpha(Theme.surface, 0.75)
                    }
                    Art { width: 960; height: 340; source: storey.furniture ? `art/${storey.furniture}.svg` : "" }
                    FitLabel {
                        id: name

                        objectName: "t_Title"
                        x: 36
                        y: 20
                        width: 370
                        height: 72
                        size: Theme.textTitle
                        strong: true
                    }
                    FitLabel {
                        id: hint

                        objectName: "t_Note"
                        x: name.x
                        y: 90
                        width: name.width
                        size: 34
                        color: Qt.darker(Theme.muted, 1.15)
                    }
                    Item {
                        id: things

                        anchors.fill: parent
                    }
                    RoomAvatar {
                        objectName: "npc"
                        footX: storey.residentX
                        control: storey.base.npc
                    }
                    Repeater {
                        model: storey.me.room === storey.base ? 1 : 0

                        RoomAvatar {
                            objectName: "myAvatar"
                            footX: storey.learnerX
                            control: storey.me
                        }
                    }
                    Panel {
                        id: thrownCard

                        property real flight

                        x: storey.residentX + 30 + (storey.learnerX - storey.residentX - 60) * flight - width / 2
                        y: 190 - 130 * Math.sin(Math.PI * flight)
                        width: 48
                        height: 62
                        radius: 10
                        border.color: Theme.gold
                        rotation: 360 * flight
                        visible: toss.running
                    }
                }
            }
        }
    }

    NumberAnimation {
        id: slide

        target: frame
        property: "x"
        duration: 1000
        easing.type: Easing.OutExpo
    }
    NumberAnimation {
        id: toss

        target: thrownCard
        property: "flight"
        duration: 400
    }
    Connections {
        target: storey.base

        function onSlideRequested(fromX: int, toX: int) {
            slide.from = fromX
            slide.to = toX
            slide.restart()
        }
        function onCardThrown(toLearner: bool) {
            toss.from = toLearner ? 0 : 1
            toss.to = 1 - toss.from
            toss.restart()
        }
    }
}
