pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Tutorial

// What the app offers, a page at a time, turning by itself; a finger on it holds the page.
PopupFrame {
    id: view

    required property Popup_AppGuide popup
    readonly property var emojis: ["📚", "🗣️", "🏆", "👫"]

    base: popup
    backgroundColor: Theme.paper

    ListView {
        id: pages

        objectName: "sv_ScrollView"
        anchors { left: parent.left; right: parent.right; top: parent.top; bottom: dots.top; topMargin: Theme.barHeight }
        orientation: ListView.Horizontal
        snapMode: ListView.SnapOneItem
        highlightRangeMode: ListView.StrictlyEnforceRange
        highlightMoveDuration: Theme.slow
        boundsBehavior: Flickable.StopAtBounds
        clip: true
        model: view.popup.pages
        currentIndex: view.popup.page
        onMovementStarted: view.popup.hold(true)
        onMovementEnded: {
            view.popup.hold(false)
            view.popup.showPage(currentIndex)
        }

        // A finger resting on a page holds it.
        PointHandler { onActiveChanged: view.popup.hold(active) }

        delegate: ColumnLayout {
            id: page

            required property int index
            required property var modelData

            objectName: "AppGuideItem_" + index
            width: pages.width
            height: pages.height
            spacing: Theme.gap

            Rectangle {
                Layout.alignment: Qt.AlignHCenter
                Layout.preferredWidth: 720
                Layout.preferredHeight: 720
                radius: Theme.radiusLarge
                color: Theme.skySoft

                Emoji { anchors.centerIn: parent; text: view.emojis[page.index] ?? "⭐"; size: 300 }
            }
            Label {
                objectName: "t_Title"
                Layout.fillWidth: true
                Layout.leftMargin: Theme.margin
                Layout.rightMargin: Theme.margin
                horizontalAlignment: Text.AlignHCenter
                text: page.modelData.title
                size: Theme.textLarge
                strong: true
            }
            Label {
                objectName: "t_Description"
                Layout.fillWidth: true
                Layout.leftMargin: Theme.margin
                Layout.rightMargin: Theme.margin
                horizontalAlignment: Text.AlignHCenter
                text: page.modelData.description
                color: Theme.muted
            }
            Item { Layout.fillHeight: true }
        }
    }
    Row {
        id: dots

        anchors { horizontalCenter: parent.horizontalCenter; bottom: start.top; bottomMargin: Theme.gap }
        spacing: Theme.gapSmall

        Repeater {
            model: view.popup.pages.length

            Rectangle {
                required property int index

                width: index === view.popup.page ? 48 : 20
                height: 20
                radius: 10
                color: index === view.popup.page ? Theme.primary : Theme.edge
            }
        }
    }
    PrimaryButton {
        id: start

        objectName: "bt_Start"
        anchors { left: parent.left; right: parent.right; bottom: parent.bottom; margins: Theme.margin }
        text: Strings.get("button_start")
        onClicked: view.popup.OnClickClose()
    }
}
