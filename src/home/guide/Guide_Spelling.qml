import QtQuick
import Lumora.Home

GuideSpelling {
    id: guide

    objectName: "Guide_Spelling"
    anchors.fill: parent
    steps: 2

    GuideMaskControl { guide: guide; index: 0; target: "UISpelling" }
    GuideMaskControl { guide: guide; index: 1; target: "bt_Hint" }
}
