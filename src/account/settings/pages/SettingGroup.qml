import QtQuick
import QtQuick.Layouts
import Lumora.Ui

// A card of settings under a tinted heading.
Panel {
    id: group
    default property alias rows: column.data
    property alias title: heading.text
    property alias emoji: picture.text
    property alias tint: disc.color

    Layout.fillWidth: true
    implicitHeight: column.implicitHeight + 2 * Theme.gap

    data: ColumnLayout {
        id: column
        x: Theme.radius
        y: Theme.gap
        width: group.width - 2 * x
        spacing: 0

        RowLayout {
            Layout.bottomMargin: Theme.gapSmall
            spacing: Theme.radiusSmall

            Rectangle {
                id: disc
                implicitWidth: 96
                implicitHeight: 96
                radius: Theme.gap
                color: Theme.primarySoft

                Emoji { id: picture; anchors.centerIn: parent; size: Theme.textTitle }
            }
            Label { id: heading; Layout.fillWidth: true; size: Theme.textButton; strong: true }
        }
    }
}
