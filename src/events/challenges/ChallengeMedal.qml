import QtQuick
import Lumora.Ui

// A grade's icon: 1 gold, 2 silver, 3 bronze, 4 no medal yet.
Item {
    id: medal
    property int grade: 4
    property int size: 72

    implicitWidth: size
    implicitHeight: size
    Accessible.role: Accessible.Graphic
    Accessible.name: String(grade)

    Emoji {
        anchors.centerIn: parent
        visible: medal.grade >= 1 && medal.grade <= 3
        size: medal.size
        text: ["🥇", "🥈", "🥉"][Math.max(0, Math.min(2, medal.grade - 1))]
    }
    Rectangle {
        anchors.centerIn: parent
        visible: medal.grade < 1 || medal.grade > 3
        width: medal.size * 0.8
        height: width
        radius: width / 2
        color: Theme.blank
        border { color: Theme.edge; width: Theme.strokeStrong }

        Icon {
            anchors.centerIn: parent
            text: "remove"
            size: medal.size * 0.5
            color: Theme.muted
        }
    }
}
