import QtQuick
import Lumora.Ui
import Lumora.Home

Rectangle {
    required property BuildingScene scene

    objectName: "Building"
    anchors.fill: parent
    color: Theme.sky
}
