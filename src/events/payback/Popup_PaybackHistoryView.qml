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
        // The row to bring wholly into view. The rows above it settle their heights only once they are laid out,
        // which moves it, so it is brought in again until the learner scrolls.
        property int target: -1
        onMovementStarted: target = -1
        delegate: MissionItemView {
            required property int index
            width: list.rowWidth
            onHeightChanged: bringIn()
            onYChanged: bringIn()
            function bringIn() {
                if (index === list.target)
                    list.positionViewAtIndex(index, ListView.Contain)
            }
        }
    }
    Connections {
        target: view.popup
        function onJumpToTarget(index: int) {
            list.target = index
            list.positionViewAtIndex(index, ListView.Contain)
        }
    }
}
