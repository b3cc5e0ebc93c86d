import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Collection

// Where the card's words are looked up; the page opens in the browser.
ScrollColumn {
    id: view
    required property StudyDictionaryPage page

    ChunkRow {
        objectName: "go_ChunkGroup"
        Layout.fillWidth: true
        chunks: view.page.chunks
        onChosen: text => view.page.OnClickExample(text)
    }
    Label {
        objectName: "tmp_Interpretation"
        Layout.fillWidth: true
        text: view.page.interpretation
        color: Theme.muted
    }
    Panel {
        Layout.fillWidth: true
        implicitHeight: address.implicitHeight + 2 * Theme.gap

        Label {
            id: address
            objectName: "tmp_Address"
            anchors { fill: parent; margins: Theme.gap }
            text: view.page.address
            textFormat: Text.PlainText
            size: Theme.textSmall
            wrapMode: Text.WrapAnywhere
        }
    }
    Label {
        objectName: "tmp_Offline"
        Layout.fillWidth: true
        visible: view.page.offline
        text: Strings.get("study_dictionary_offline")
        color: Theme.wrong
    }
    PrimaryButton {
        objectName: "bt_OpenDictionary"
        Layout.fillWidth: true
        glyph: "open_in_new"
        text: Strings.get("study_dictionary_open")
        onClicked: view.page.OnClickOpen()
    }
}
