import QtQuick
import Lumora.Ui
import Lumora.Home

// The dim layer behind a learning guide.
GuideBackground {
    id: background

    objectName: "GuideBackground"
    anchors.fill: parent

    Rectangle {
        objectName: "sp_Background"
        anchors.fill: parent
        // Rounded as the cards and panels that it dims are.
        radius: Math.min(Theme.radius, width / 9)
        color: background.color
    }
    TapArea {
        objectName: "bt_GuideBackground"
        anchors.fill: parent
        enabled: background.touchable
        text: Strings.get("guide_fold")
        onClicked: background.OnClickBackground()
    }
}
