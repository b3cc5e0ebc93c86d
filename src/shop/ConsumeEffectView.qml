import QtQuick
import Lumora.Ui
import Lumora.Shop

// Place it where the amount is to start from; it shows only while it plays.
Panel {
    id: view
    required property ConsumeEffect control
    property bool destroysItself
    readonly property var signs: ({ GoldKey: Theme.goldKeyEmoji, Ruby: Theme.rubyEmoji, Exp: "✨" })

    objectName: "ConsumeEffect"
    visible: flight.running
    width: row.width + Theme.gap
    height: 72
    transform: Translate { id: lift }

    Row {
        id: row
        anchors.centerIn: parent
        spacing: Theme.gapSmall / 2

        Emoji {
            id: sign
            anchors.verticalCenter: parent.verticalCenter
            size: Theme.textSmall
        }
        Label {
            id: count
            objectName: "tmp_Count1"
            strong: true
            color: text.startsWith("-") ? Theme.wrong : Theme.correct
        }
    }
    ParallelAnimation {
        id: flight
        onFinished: if (view.destroysItself) view.destroy()

        NumberAnimation { id: rise; target: lift; property: "y"; from: 0; easing.type: Easing.OutQuad }
        NumberAnimation {
            target: view
            property: "opacity"
            from: 1
            to: 0
            duration: rise.duration
            easing.type: Easing.InQuint
        }
    }
    Connections {
        target: view.control
        function onPlayed(currency, amount, moveY, duration, isAutoDestroy) {
            sign.text = view.signs[currency] ?? ""
            count.text = amount
            rise.to = -moveY
            rise.duration = 1000 * duration
            view.destroysItself = isAutoDestroy
            flight.restart()
        }
    }
}
