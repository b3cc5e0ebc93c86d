pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Social

PageFrame {
    id: view
    required property Popup_UGUI_GroupSearch popup

    title: Strings.get("studygroup_search_title")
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
                placeholderText: Strings.get("enter_studygroup")
                onAccepted: view.popup.OnSubmitSearch(text)
            }
            IconButton {
                objectName: "bt_Search"
                glyph: "search"
                text: Strings.get("studygroup_search_title")
                color: Theme.inverse
                ground: Theme.primary
                implicitWidth: Theme.touch
                implicitHeight: Theme.touch
                onClicked: view.popup.OnSubmitSearch(input.text)
            }
        }
        ScrollList {
            id: list
            objectName: "sc_Scroller"
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: view.popup.list
            emptyText: view.popup.showsNotice ? Strings.get("studygroup_search_empty") : ""
            emptyEmoji: view.popup.showsNotice ? "🔍" : ""
            delegate: GroupListItemView { width: list.rowWidth }
        }
    }
}
