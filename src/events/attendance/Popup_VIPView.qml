pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Profile
import Lumora.Events

// The learner's loyalty points on their level's bar, and the rewards of every level, a page each.
DialogFrame {
    id: view
    required property Popup_VIP popup

    title: Strings.get("ui_text_vip_level")
    titleName: "tmp_Title"

    RowLayout {
        Layout.fillWidth: true
        Label { objectName: "t_CurrentLevel"; text: "VIP " + view.popup.currentLevel; strong: true; size: Theme.textSmall }
        Gauge { objectName: "sd_VIP"; Layout.fillWidth: true; value: view.popup.fraction; fill: Theme.gold }
        Label { objectName: "t_NextLevel"; text: "VIP " + view.popup.nextLevel; strong: true; size: Theme.textSmall }
    }
    Label { objectName: "t_Exp"; Layout.alignment: Qt.AlignHCenter; text: view.popup.points; size: Theme.textSmall }
    Label {
        objectName: "tmp_Level"
        Layout.alignment: Qt.AlignHCenter
        text: "VIP " + (pages.currentIndex + 1)
        strong: true
        size: Theme.textTitle
    }
    ListView {
        id: pages
        objectName: "sv_ScrollView"
        Layout.fillWidth: true
        Layout.preferredHeight: 420
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        clip: true
        model: view.popup.pages
        Component.onCompleted: positionViewAtIndex(view.popup.startPage, ListView.Beginning)
        currentIndex: view.popup.startPage

        delegate: ColumnLayout {
            id: page
            required property var modelData
            objectName: "VIPRewardInfo_" + modelData.level
            width: pages.width
            spacing: Theme.gapSmall

            Label { objectName: "t_Title"; Layout.alignment: Qt.AlignHCenter; text: page.modelData.title; color: Theme.muted }
            Row {
                objectName: "go_RewardItems"
                Layout.alignment: Qt.AlignHCenter
                spacing: Theme.gapSmall

                Repeater {
                    model: page.modelData.items

                    ItemControlView {
                        required property ItemControl modelData
                        implicitWidth: 200
                        implicitHeight: 230
                        control: modelData
                    }
                }
            }
        }
    }
}
