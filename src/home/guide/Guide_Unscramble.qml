import QtQuick
import Lumora.Home

GuideUnscramble {
    id: guide

    objectName: "Guide_Unscramble"
    anchors.fill: parent
    steps: 2

    GuideMaskControl { guide: guide; index: 0; target: "UIUnscramble" }
    GuideMaskControl { guide: guide; index: 1; target: "WordRow" }
}
