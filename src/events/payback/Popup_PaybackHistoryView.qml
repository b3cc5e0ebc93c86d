pragma ComponentBehavior: Bound
import QtQuick
import Lumora.Ui
import Lumora.Events

// Every weekly mission of the event, one week after another.
PageFrame {
    id: view
    required property Popup_PaybackHistory popup

    title: Strings.get("ui_text_weekly_activity")
    titleName: "t_Title"

    ScrollList {
        id: list
        objectName: "sv_Scroll"
        anchors.fill: parent
        spacing: Theme.gap
        model: view.popup.missions
        emptyEmoji: "📅"
        delegate: MissionItemView { width: list.rowWidth }
    }
    Connections {
        target: view.popup
        function onJumpToTarget(index: int) { list.positionViewAtIndex(index, ListView.Contain) }
    }
}
