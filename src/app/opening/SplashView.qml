import QtQuick
import Lumora.Ui
import Lumora.App

Rectangle {
    id: view
    required property Splash scene

    component Logo: Column {
        id: logo
        property url mark
        property string name
        property bool open
        property bool ready: false

        anchors.centerIn: parent
        spacing: Theme.gap
        opacity: open && ready ? 1 : 0
        scale: open && ready ? 1 : 0.7
        Component.onCompleted: ready = true

        Behavior on opacity { NumberAnimation { duration: Theme.normal } }
        Behavior on scale { NumberAnimation { duration: Theme.slow; easing.type: Easing.OutBack } }

        Art { anchors.horizontalCenter: parent.horizontalCenter; width: 380; height: 380; source: logo.mark }
        Label {
            anchors.horizontalCenter: parent.horizontalCenter
            text: logo.name
            size: 92
            strong: true
            font.letterSpacing: 6
        }
    }

    objectName: "Splash"
    anchors.fill: parent
    color: Theme.paper

    Logo {
        objectName: "tt_Vantorra"
        visible: view.scene.phase <= Splash.MakerClosing
        open: view.scene.phase === Splash.Maker
        mark: "art/maker.svg"
        name: "Vantorra"
    }
    Logo {
        objectName: "tt_Yxq"
        visible: view.scene.phase >= Splash.Partner
        open: view.scene.phase === Splash.Partner
        mark: "art/partner.svg"
        name: "YXQ"
    }
}
