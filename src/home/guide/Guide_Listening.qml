import QtQuick
import Lumora.Home

GuideListening {
    id: guide

    objectName: "Guide_Listening"
    anchors.fill: parent
    steps: 2

    GuideMaskControl { guide: guide; index: 0; target: "UIUnscramble" }
    GuideMaskControl { guide: guide; index: 1; target: "bt_Repeat" }
}
