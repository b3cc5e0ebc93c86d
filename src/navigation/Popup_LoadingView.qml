import QtQuick
import Lumora.Ui
import Lumora.Navigation

PopupFrame {
    id: view
    required property Popup_Loading popup

    backgroundColor: Theme.primary
    opacity: popup.fading ? 0 : 1
    onBackgroundTapped: popup.OnClickClose()

    Behavior on opacity { NumberAnimation { duration: view.popup.fadeLength * 1000 } }

    Rectangle { x: -220; y: -160; width: 720; height: 720; radius: 360; color: Theme.inverse; opacity: 0.07 }
    Rectangle { x: 620; y: parent.height - 520; width: 800; height: 800; radius: 400; color: Theme.inverse; opacity: 0.07 }

    Column {
        anchors.centerIn: parent
        spacing: Theme.gap
        visible: !view.popup.wordShown

        BusySign { anchors.horizontalCenter: parent.horizontalCenter; color: Theme.gold }
        Label { objectName: "t_Loading"; text: Strings.get("common_loading"); size: Theme.textTitle; strong: true; color: Theme.inverse }
    }
    Item {
        objectName: "Word"
        anchors.centerIn: parent
        width: Theme.contentWidth - 2 * Theme.gap
        height: lines.height + 240
        visible: view.popup.wordShown

        Rectangle { anchors.fill: parent; radius: Theme.radiusLarge; rotation: -4; color: Theme.gold }
        Panel { anchors.fill: parent; radius: Theme.radiusLarge }
        Emoji { anchors { horizontalCenter: parent.horizontalCenter; verticalCenter: parent.top } text: "💡"; size: 130 }
        Column {
            id: lines
            anchors { centerIn: parent; verticalCenterOffset: Theme.gapSmall }
            width: parent.width - 2 * Theme.margin
            spacing: Theme.gap

            component Line: RichLabel { width: parent.width; horizontalAlignment: Text.AlignHCenter }

            Line { objectName: "t_CardIndex"; markup: Strings.get("loading_card_number", view.popup.cardIndex); size: Theme.textSmall; strong: true; color: Theme.primary }
            Line { objectName: "t_Word"; markup: view.popup.word; size: 76; strong: true }
            Line { objectName: "t_Interpretation"; markup: view.popup.interpretation; visible: markup !== ""; color: Theme.muted }
        }
    }
    Label {
        objectName: "t_Touchtoscreen"
        anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: 200 }
        visible: view.popup.hintShown
        text: Strings.get("touchtoscreen")
        color: Theme.inverse
    }
}
