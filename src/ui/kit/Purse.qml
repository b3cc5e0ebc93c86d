import QtQuick
import Lumora.Ui

// An amount of a currency beside its sign.
Panel {
    id: purse
    property alias emoji: sign.text
    property int amount
    property alias amountName: count.objectName

    implicitWidth: Math.max(190, row.width + 2 * Theme.gap)
    implicitHeight: 84
    radius: height / 2

    Row {
        id: row
        anchors.centerIn: parent
        spacing: 12

        Emoji {
            id: sign
            anchors.verticalCenter: parent.verticalCenter
            text: Theme.goldKeyEmoji
            size: Theme.textBody
        }
        Label {
            id: count
            text: Strings.format("{0:N0}", purse.amount)
            size: Theme.textSmall
            strong: true
        }
    }
}
