import QtQuick
import Lumora.Home

GuideSentenceMultipleChoice {
    id: guide

    objectName: "Guide_SentenceMultipleChoice"
    anchors.fill: parent
    steps: 2

    GuideMaskControl { guide: guide; index: 0; target: "UIMultipleChoice" }
    GuideMaskControl { guide: guide; index: 1; target: "WordRow" }
}
