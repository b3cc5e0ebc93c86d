import QtQuick
import Lumora.Home

GuideUnscrambleVertical {
    id: guide

    objectName: "Guide_UnscrambleVertical"
    anchors.fill: parent
    steps: 2

    GuideMaskControl { guide: guide; index: 0; target: "UIVerticalUnscramble" }
    GuideMaskControl { guide: guide; index: 1; target: "WordRow" }
}
