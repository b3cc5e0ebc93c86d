pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Social

// The study board: a tab for each topic and for the learner's own posts and comments, the posts of the tab, a
// search, and the button that writes a post.
PageFrame {
    id: view
    required property Popup_UGUI_Board popup

    title: Strings.get("board")
    titleName: "tmp_Title"

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gapSmall

        Tabs {
            objectName: "Tabs"
            Layout.leftMargin: Theme.margin
            Layout.preferredWidth: Theme.contentWidth
            titles: [Strings.get("tab_board_study"), Strings.get("tab_play"), Strings.get("tab_board_free"),
                     Strings.get("tab_board_mypost"), Strings.get("tab_board_reply")]
            names: ["tg_Study", "tg_Play", "tg_Free", "tg_MyPost", "tg_Reply"]
            currentIndex: Math.max(0, view.popup.tab)
            onChosen: index => view.popup.OnClickTab(index)
        }
        RowLayout {
            objectName: "go_SearchGroup"
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            visible: view.popup.searching
            spacing: Theme.gapSmall

            IconButton {
                objectName: "bt_Back"
                glyph: "arrow_back"
                text: Strings.get("back")
                implicitWidth: Theme.touch
                implicitHeight: Theme.touch
                onClicked: view.popup.OnClickReset()
            }
            FitLabel {
                objectName: "tmp_SearchResult"
                Layout.fillWidth: true
                text: view.popup.searchResult
                strong: true
            }
        }
        RowLayout {
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            visible: view.popup.searchBoxShown
            spacing: Theme.gapSmall

            InputField {
                id: search
                objectName: "tmp_Input_Search"
                Layout.fillWidth: true
                maximumLength: 15
                placeholderText: Strings.get("board_search_hint")
                onVisibleChanged: if (visible) { text = ""; forceActiveFocus() }
                onAccepted: view.popup.OnSubmitSearch(shownText)
            }
            IconButton {
                objectName: "bt_SubmitSearch"
                glyph: "search"
                text: Strings.get("board_search")
                color: Theme.inverse
                ground: Theme.primary
                implicitWidth: Theme.touch
                implicitHeight: Theme.touch
                onClicked: view.popup.OnSubmitSearch(search.shownText)
            }
        }
        ColumnLayout {
            Layout.leftMargin: Theme.margin
            Layout.rightMargin: Theme.margin
            visible: view.popup.writing
            spacing: Theme.gapSmall

            InputArea {
                id: write
                objectName: "tmp_Input_Write"
                Layout.fillWidth: true
                maximumLength: 400
                maximumLineCount: 12
                placeholderText: Strings.get("board_write_hint")
                onVisibleChanged: if (visible) forceActiveFocus()
            }
            PrimaryButton {
                objectName: "bt_SubmitWrite"
                Layout.fillWidth: true
                text: Strings.get("board_post")
                onClicked: view.popup.OnSubmitWrite(write.text)
            }
            Connections {
                target: view.popup
                // A syllable that the keyboard still holds would otherwise be committed into the next one.
                function onPosted() {
                    DeviceInput.dropTyping()
                    write.text = ""
                }
            }
        }
        ScrollList {
            id: list
            objectName: "sc_Scrollers"
            Layout.fillWidth: true
            Layout.fillHeight: true
            model: view.popup.posts
            loading: view.popup.loading
            readonly property int tab: Math.max(0, view.popup.tab)
            emptyText: view.popup.searching ? Strings.get("board_search_empty", view.popup.searchWord)
                                            : Strings.get(["board_empty_study", "board_empty_play", "board_empty_free",
                                                           "board_empty_mypost", "board_empty_reply"][list.tab])
            emptyEmoji: view.popup.searching ? "🔍" : "📝"
            delegate: BoardListItemView { width: list.rowWidth }
            onMovedToEnd: view.popup.OnScrolledToEnd()
        }
    }

    buttons: [
        SecondaryButton {
            objectName: "bt_Search"
            visible: view.popup.canWrite && !view.popup.writing && !view.popup.searchBoxShown
            glyph: "search"
            text: Strings.get("board_search")
            onClicked: view.popup.OnClickSearch()
        },
        PrimaryButton {
            objectName: "bt_Write"
            visible: view.popup.canWrite && !view.popup.writing && !view.popup.searchBoxShown
            glyph: "edit"
            text: Strings.get("board_button_write")
            onClicked: view.popup.OnClickWrite()
        }
    ]
}
