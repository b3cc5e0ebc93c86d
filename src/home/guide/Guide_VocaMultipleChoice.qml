import QtQuick
import Lumora.Home

GuideVocaMultipleChoice {
    id: guide

    objectName: "Guide_VocaMultipleChoice"
    anchors.fill: parent
    steps: 2

    GuideMaskControl { guide: guide; index: 0; target: "UIMultipleChoice" }
    GuideMaskControl { guide: guide; index: 1; target: "UIQuestion" }
}
