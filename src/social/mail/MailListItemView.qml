import QtQuick
import Lumora.Ui
import Lumora.Profile
import Lumora.Services
import Lumora.Social

// A mail: who sent it, its text, what it carries and how long it lasts. A tap on the row claims it.
Panel {
    id: view
    required property MailListItem cell

    objectName: "MailListItem"
    implicitWidth: Theme.contentWidth
    implicitHeight: Theme.buttonHeight + 2 * Theme.gap

    TapArea {
        objectName: "bt_Get"
        anchors.fill: parent
        text: view.cell.message
        onClicked: view.cell.OnClickGet(!message.truncated)
    }
    // Positioners rather than layouts: the message is given its width as it is made and is laid out once.
    Item {
        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }

        PortraitView {
            id: portrait
            anchors.verticalCenter: parent.verticalCenter
            width: Theme.touch
            control: view.cell.portrait
        }
        Column {
            anchors { left: portrait.right; leftMargin: Theme.gap; right: side.left; rightMargin: Theme.gap; verticalCenter: parent.verticalCenter }
            spacing: 4

            Label {
                id: message
                objectName: "tmp_Message"
                width: parent.width
                textFormat: view.cell.hasLinks ? Text.RichText : Text.PlainText
                text: view.cell.hasLinks ? view.cell.richMessage : view.cell.message
                size: Theme.textSmall
                maximumLineCount: 2
                elide: Text.ElideRight
                linkColor: Theme.primary
                Accessible.name: view.cell.message
                onLinkActivated: link => links.open(link)

                OpenHyperlinks { id: links }
            }
            Label {
                objectName: "tmp_Remain"
                text: view.cell.remain
                size: Theme.textTiny
                color: Theme.muted
            }
        }
        Column {
            id: side
            anchors { right: parent.right; verticalCenter: parent.verticalCenter }

            Emoji {
                objectName: "IconGroup"
                anchors.horizontalCenter: parent.horizontalCenter
                text: view.cell.icon === MailListItem.Ruby ? Theme.rubyEmoji
                    : view.cell.icon === MailListItem.GoldKey ? Theme.goldKeyEmoji
                    : view.cell.icon === MailListItem.Item ? "🎁" : "✉️"
                size: Theme.textTitle
            }
            Label {
                objectName: "tmp_Amount"
                property real shown: view.cell.amountCount
                Behavior on shown { enabled: view.cell.counting; NumberAnimation { duration: 1000 } }
                anchors.horizontalCenter: parent.horizontalCenter
                visible: view.cell.showsAmount
                text: view.cell.showsAmount ? view.cell.amountText(Math.round(shown)) : ""
                size: Theme.textTiny
                strong: true
            }
        }
    }
}
