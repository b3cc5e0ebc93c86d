pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Home

// How a sentence is cut into chunks: the words above, the chunks they make below.
Panel {
    id: panel

    readonly property ChunkGuideController guide: ChunkGuideController {}

    objectName: "rt_Bubble"
    implicitHeight: column.implicitHeight + 2 * Theme.gap

    component Pieces: Flow {
        id: pieces

        property var words
        property color ground

        Layout.fillWidth: true
        spacing: Theme.gapSmall

        Repeater {
            model: pieces.words

            Rectangle {
                required property string modelData

                width: word.implicitWidth + 2 * Theme.gap
                height: 96
                radius: Theme.radiusSmall
                color: pieces.ground

                Label { id: word; anchors.centerIn: parent; text: parent.modelData; strong: true }
            }
        }
    }

    ColumnLayout {
        id: column

        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }
        spacing: Theme.gap

        Label { objectName: "desc1"; Layout.fillWidth: true; text: panel.guide.desc1 }
        Pieces { objectName: "top_chunks"; words: panel.guide.topChunks; ground: Theme.blank }
        Label { objectName: "desc2"; Layout.fillWidth: true; text: panel.guide.desc2; color: Theme.muted }
        Pieces { objectName: "bottom_chunks"; words: panel.guide.bottomChunks; ground: Theme.primarySoft }
        Label { objectName: "desc3"; Layout.fillWidth: true; text: panel.guide.desc3; color: Theme.muted }
        Label { objectName: "desc4"; Layout.fillWidth: true; text: panel.guide.desc4; color: Theme.muted }
    }
}
