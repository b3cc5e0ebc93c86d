pragma ComponentBehavior: Bound
import QtQuick
import Lumora.Ui
import Lumora.Social

// The learner's conversations, the newest first.
ScrollList {
    id: list
    required property MyInfoChatList page

    objectName: "MyInfoChatList"
    model: page.rooms
    loading: page.loading
    emptyText: Strings.get("myinfo_cahtting_empty")
    emptyEmoji: "💬"
    delegate: UserListItemView { width: list.rowWidth }

    property real heldY: 0
    Connections {
        target: list.page
        function onHoldScroll() { list.heldY = list.contentY }
        function onRestoreScroll() { list.contentY = list.heldY; list.returnToBounds() }
    }
}
