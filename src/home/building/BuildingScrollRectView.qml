pragma ComponentBehavior: Bound
import QtQuick
import Lumora.Ui
import Lumora.Home

// The building. It stands on the bottom edge, and stays put there as rows come and go.
Flickable {
    id: view

    required property BuildingManager home
    required property real night
    // How far the roof has slid under the top bar.
    readonly property real underTopBar: Math.max(0, Theme.barHeight - (floors.y - contentY))
    readonly property color wall: Qt.tint("#7C6A9C", Qt.alpha("#3A3366", night))
    // In a window taller than the canvas a building too short to fill it has taller rooms, so that a new learner's
    // few rooms do not stand under an empty sky; it keeps the sky that the canvas shows over them. What lies above
    // the ground grows with the rooms.
    readonly property int roomCount: view.home.building.roomCount
    readonly property real naturalHeight: Theme.barHeight + view.home.building.roofHeight + roomCount * view.home.building.rowHeight
                                          + view.home.building.groundHeight
    readonly property real roomGrowth: roomCount === 0 ? 0
        : Math.max(0, Math.min(160, (height - Theme.canvasHeight + Theme.tabBarHeight) / 3,
                               (height - naturalHeight - 360) / roomCount))
    // How far the view is scrolled up from the ground.
    property real lift: 0
    property bool following: false

    function followLift() {
        following = true
        contentY = Math.max(0, contentHeight - height - lift)
        following = false
    }

    objectName: "sv_Building"
    contentHeight: Math.max(height, floors.height + Theme.barHeight)
    flickableDirection: Flickable.VerticalFlick
    boundsBehavior: Flickable.StopAtBounds
    onLiftChanged: if (!moving) followLift()
    onHeightChanged: followLift()
    onContentHeightChanged: followLift()
    onContentYChanged: if (!following) lift = contentHeight - height - contentY

    Connections {
        target: view.home.building

        function onScrollRequested(height: int, milliseconds: int) {
            floors.forceLayout()
            view.cancelFlick()
            const ground = view.home.building.groundHeight
            const grown = ground + Math.max(0, height - ground) * (1 + view.roomGrowth / view.home.building.rowHeight)
            glide.to = Math.max(0, Math.min(grown - view.height / 2, view.contentHeight - view.height))
            glide.duration = milliseconds
            glide.restart()
            if (milliseconds === 0)
                glide.complete()
        }
    }
    NumberAnimation {
        id: glide

        target: view
        property: "lift"
        easing.type: Easing.OutQuad
    }

    // Pointer handlers hear touches that a popup's shield has already taken: under a page that hides the building, they
    // would take the page's swipes and pinches.
    Sight { id: sight; item: view }
    PinchHandler {
        property real spread: 0
        readonly property real fingerDistance: active ? Math.hypot(first.point.position.x - second.point.position.x,
                                                                   first.point.position.y - second.point.position.y) : 0

        enabled: sight.clear
        target: null
        onFingerDistanceChanged: {
            if (spread > 0 && fingerDistance > 0)
                view.home.zoom.OnPinch(fingerDistance - spread)
            spread = fingerDistance
        }
    }
    PointHandler { id: first; enabled: sight.clear; acceptedDevices: PointerDevice.TouchScreen }
    PointHandler { id: second; enabled: sight.clear; acceptedDevices: PointerDevice.TouchScreen }

    Column {
        id: floors

        y: view.contentHeight - height
        width: view.width
        scale: view.home.zoom.scale
        transformOrigin: Item.Bottom

        Behavior on scale { NumberAnimation { duration: 100 } }

        Repeater {
            model: view.home.building

            Loader {
                id: row

                required property BaseFeed feed

                objectName: feed.objectName
                width: floors.width
                visible: feed.active
                Component.onCompleted: setSource(feed.viewFile, { feed: feed, building: view })

                // Takes a swipe across the row, so that the building does not.
                DragHandler {
                    enabled: row.feed.keepsSidewaysDrags && sight.clear
                    target: null
                    yAxis.enabled: false
                }
            }
        }
        GroundFloor {
            width: floors.width
            height: view.home.building.groundHeight
            wall: view.wall
            night: view.night
        }
    }
}
