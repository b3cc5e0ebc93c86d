pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Social

// What the learner's friends did since the last time, and whether this opens by itself.
DialogFrame {
    id: view
    required property Popup_UGUI_FriendsNews popup

    title: Strings.get(631)

    ColumnLayout {
        width: parent.width
        spacing: Theme.gapSmall

        ScrollList {
            id: list
            objectName: "sc_Scroller"
            Layout.fillWidth: true
            Layout.preferredHeight: Math.max(320, Math.min(900, contentHeight + topMargin + bottomMargin))
            leftMargin: 0
            rightMargin: 0
            model: view.popup.news
            loading: view.popup.loading
            emptyText: Strings.get(3087)
            emptyEmoji: "📰"
            delegate: UserListItemView { width: list.rowWidth }
            onMovedToEnd: view.popup.OnScrolledToEnd()
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gapSmall

            Label {
                objectName: "tmp_AlwaysOpen"
                Layout.fillWidth: true
                text: Strings.get(632)
                size: Theme.textSmall
                wrapMode: Text.Wrap
            }
            SwitchToggle {
                objectName: "tg_AlwaysOpen"
                text: Strings.get(632)
                on: view.popup.alwaysOpen
                onClicked: view.popup.OnToggleAlwaysOpen(!view.popup.alwaysOpen)
            }
        }
    }
}
