import QtQuick
import Lumora.Home

GuideChecking {
    id: guide

    objectName: "Guide_Checking"
    anchors.fill: parent
    steps: 1

    GuideMaskControl { guide: guide; index: 0; target: "col_AnswerChecking" }
}
