import QtQuick
import Lumora.Ui
import Lumora.Home

// The sky and the town behind the building, by day and by night.
Item {
    id: sky

    required property BuildingDayAndNightControl control
    // From 0 to 1 as night falls.
    property real night: control.night ? 1 : 0
    readonly property color topColor: Qt.tint(Theme.sky, Qt.alpha(nightSky.zenith, night))

    component Layer: Rectangle {
        id: backdrop

        property color zenith
        property color horizon
        property alias above: heaven.source
        property alias town: skyline.source

        anchors.fill: parent
        gradient: Gradient {
            GradientStop { position: 0; color: backdrop.zenith }
            GradientStop { position: 0.55; color: backdrop.horizon }
        }

        Art { id: heaven; width: 1080; height: 800 }
        Art {
            id: skyline

            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom }
            width: 1280
            height: 900
        }
    }

    visible: control.backgroundShown
    clip: true

    Behavior on night { NumberAnimation { duration: sky.control.fadeMilliseconds } }

    Layer {
        id: nightSky

        objectName: "Night"
        visible: sky.night > 0
        zenith: "#171A45"
        horizon: "#4A4593"
        above: visible ? "art/SkyNight.svg" : ""
        town: visible ? "art/CityNight.svg" : ""
    }
    Layer {
        objectName: "Day"
        visible: opacity > 0
        opacity: 1 - sky.night
        zenith: Theme.sky
        horizon: Theme.skySoft
        above: visible ? "art/SkyDay.svg" : ""
        town: visible ? "art/CityDay.svg" : ""
    }
}
