import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Cards

RowLayout {
    id: view
    required property CardTierControl control
    property real badgeSize: 96
    readonly property var emblems: ({
        Tier_Sprout: "🌱", Tier_Bronze: "🍂", Tier_Silver: "🌙", Tier_Gold: "⭐",
        Tier_Platinum: "🔱", Tier_Diamond: "💠", Tier_Master: "👑"
    })

    spacing: Theme.gap

    Panel {
        objectName: "sp_Tier"
        implicitWidth: view.badgeSize
        implicitHeight: view.badgeSize
        radius: width / 3
        border { color: view.control.color; width: width / 20 }
        Accessible.role: Accessible.Graphic
        Accessible.name: title.text

        Emoji {
            anchors { centerIn: parent; verticalCenterOffset: -view.badgeSize / 10 }
            text: view.emblems[view.control.icon] ?? ""
            size: view.badgeSize / 2
        }
        Rectangle {
            anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: -height / 3 }
            width: Math.max(0.6 * view.badgeSize, numeral.width + height / 2)
            height: 1.15 * numeral.size
            radius: height / 2
            color: view.control.color

            Label {
                id: numeral
                objectName: "tmp_Tier"
                anchors.centerIn: parent
                text: view.control.iconText
                size: Math.max(Theme.textTiny, view.badgeSize / 5)
                strong: true
                color: Theme.inverse
            }
        }
    }
    GridLayout {
        visible: view.control.infoShown
        columns: 2

        FitLabel {
            id: title
            objectName: "tmp_TierTitle"
            Layout.fillWidth: true
            text: view.control.titleKey ? Strings.get(view.control.titleKey) : ""
            strong: true
        }
        Label {
            objectName: "tmp_TierProgressRate"
            text: Strings.format("{0}/{1}", view.control.collected, view.control.needed)
            size: Theme.textSmall
            color: Theme.muted
        }
        Gauge {
            objectName: "sl_TierProgress"
            Layout.columnSpan: 2
            Layout.fillWidth: true
            value: view.control.needed > 0 ? view.control.collected / view.control.needed : 1
            fill: view.control.color
        }
    }
}
