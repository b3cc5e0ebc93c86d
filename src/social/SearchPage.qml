pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui

// A search popup's page: a field and its button, titled as the page, over the list of what was found. Its rows are
// `rowWidth` wide. The search is for the text as the field shows it, with what a composing keyboard still holds.
PageFrame {
    id: page
    property alias hint: input.placeholderText
    property alias model: list.model
    property alias delegate: list.delegate
    /// What a search that found nothing says; until then the list says nothing.
    property string notice
    property bool showsNotice
    readonly property alias rowWidth: list.rowWidth

    signal searched(string word)

    titleName: "tmp_Title"

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        RowLayout {
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            spacing: Theme.gapSmall

            InputField {
                id: input
                objectName: "input"
                Layout.fillWidth: true
                onAccepted: page.searched(shownText)
            }
            IconButton {
                objectName: "bt_Search"
                glyph: "search"
                text: page.title
                color: Theme.inverse
                ground: Theme.primary
                implicitWidth: Theme.touch
                implicitHeight: Theme.touch
                onClicked: page.searched(input.shownText)
            }
        }
        ScrollList {
            id: list
            objectName: "sc_Scroller"
            Layout.fillWidth: true
            Layout.fillHeight: true
            emptyText: page.showsNotice ? page.notice : ""
            emptyEmoji: page.showsNotice ? "🔍" : ""
        }
    }
}
