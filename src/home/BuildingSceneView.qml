import QtQuick
import Lumora.Ui
import Lumora.Home

Item {
    id: view

    required property BuildingScene scene
    readonly property BuildingManager home: scene.manager

    objectName: "Building"
    anchors.fill: parent

    BuildingSky {
        id: sky

        anchors.fill: building
        control: view.home.dayAndNight
    }
    BuildingScrollRectView {
        id: building

        anchors { fill: parent; bottomMargin: Theme.tabBarHeight }
        // Under a tab's page the building goes with its sky, so that nothing there moves or is read aloud.
        visible: sky.visible
        home: view.home
        night: sky.night
    }
    SeasonParticleControlView {
        anchors.fill: building
        control: view.home.particles
    }
    BuildingTopUIControllerView {
        visible: sky.visible
        width: parent.width
        control: view.home.topBar
        ground: sky.topColor
        groundOpacity: Math.min(1, building.underTopBar / Theme.gapSmall)
    }
    BuildingBottomUIControllerView {
        anchors.fill: parent
        control: view.home.bottomBar
    }
    GuideMaskView {
        anchors.fill: parent
        Component.onCompleted: Init()
    }
}
