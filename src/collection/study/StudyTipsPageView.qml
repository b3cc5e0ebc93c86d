pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Collection

// The card's sentence in chunks, its interpretation and its explanations.
ScrollColumn {
    id: view
    required property StudyTipsPage page
    property bool hasSound: false

    signal chunkChosen(string text)
    signal soundChosen

    RowLayout {
        Layout.fillWidth: true

        ChunkRow {
            objectName: "go_ChunkGroup"
            Layout.fillWidth: true
            chunks: view.page.chunks
            onChosen: text => view.chunkChosen(text)
        }
        IconButton {
            objectName: "bt_Sound"
            visible: view.hasSound
            glyph: "volume_up"
            color: Theme.primary
            text: Strings.get("card_listen")
            onClicked: view.soundChosen()
        }
    }
    Label {
        objectName: "tmp_Interpretation"
        Layout.fillWidth: true
        text: view.page.interpretation
        color: Theme.muted
    }
    Repeater {
        model: view.page.tips

        Panel {
            id: tip
            required property var modelData
            Layout.fillWidth: true
            implicitHeight: tipText.implicitHeight + 2 * Theme.gap

            ColumnLayout {
                id: tipText
                anchors { fill: parent; margins: Theme.gap }
                spacing: Theme.gapSmall

                Label {
                    objectName: "tmp_Title"
                    Layout.fillWidth: true
                    visible: text !== ""
                    text: tip.modelData.title
                    strong: true
                }
                Label {
                    objectName: "tmp_Content"
                    Layout.fillWidth: true
                    text: tip.modelData.content
                }
            }
        }
    }
}
