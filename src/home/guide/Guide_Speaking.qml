import QtQuick
import Lumora.Home

GuideSpeaking {
    id: guide

    objectName: "Guide_Speaking"
    anchors.fill: parent
    steps: 1

    GuideMaskControl { guide: guide; index: 0; target: "bt_Speaking" }
}
