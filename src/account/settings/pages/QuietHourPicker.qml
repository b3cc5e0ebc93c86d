import QtQuick
import Lumora.Ui
import Lumora.Account

// The hour wheel and the AM and PM choice of one end of the do-not-disturb time.
Column {
    id: picker
    required property QuietHour time
    property alias title: heading.text

    Label { id: heading; anchors.horizontalCenter: parent.horizontalCenter; size: Theme.textSmall; strong: true }
    Row {
        spacing: Theme.gapSmall

        Art_HourController {
            objectName: "Hour"
            hour: picker.time.hour
            onPicked: hour => picker.time.choose(hour, picker.time.pm)
        }
        Column {
            anchors.verticalCenter: parent.verticalCenter

            Chip {
                objectName: "tg_AM"
                width: 170
                text: Strings.get("setting_am")
                selected: !picker.time.pm
                onClicked: picker.time.choose(picker.time.hour, false)
            }
            Chip {
                objectName: "tg_PM"
                width: 170
                text: Strings.get("setting_pm")
                selected: picker.time.pm
                onClicked: picker.time.choose(picker.time.hour, true)
            }
        }
    }
}
