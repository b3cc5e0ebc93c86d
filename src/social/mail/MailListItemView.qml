import QtQuick
import QtQuick.Layouts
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
    RowLayout {
        anchors { fill: parent; leftMargin: Theme.gap; rightMargin: Theme.gap }
        spacing: Theme.gap

        PortraitView {
            Layout.preferredWidth: Theme.touch
            control: view.cell.portrait
        }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: 4

            Label {
                id: message
                objectName: "tmp_Message"
                Layout.fillWidth: true
                textFormat: Text.RichText
                text: view.cell.richMessage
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
        ColumnLayout {
            spacing: 0

            Emoji {
                objectName: "IconGroup"
                Layout.alignment: Qt.AlignHCenter
                text: view.cell.icon === MailListItem.Ruby ? Theme.rubyEmoji
                    : view.cell.icon === MailListItem.GoldKey ? Theme.goldKeyEmoji
                    : view.cell.icon === MailListItem.Item ? "🎁" : "✉️"
                size: Theme.textTitle
            }
            Label {
                objectName: "tmp_Amount"
                property real shown: view.cell.amountCount
                Behavior on shown { enabled: view.cell.counting; NumberAnimation { duration: 1000 } }
                Layout.alignment: Qt.AlignHCenter
                visible: view.cell.showsAmount
                text: view.cell.showsAmount ? view.cell.amountText(Math.round(shown)) : ""
                size: Theme.textTiny
                strong: true
            }
        }
    }
}
