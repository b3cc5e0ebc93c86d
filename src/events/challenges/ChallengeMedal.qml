pragma ComponentBehavior: Bound
import QtQuick
import Lumora.Ui

// A grade's icon: 1 gold, 2 silver, 3 bronze, 4 no medal yet. Only the one that the grade shows is made.
Item {
    id: medal
    property int grade: 4
    property int size: 72
    readonly property bool hasMedal: grade >= 1 && grade <= 3

    implicitWidth: size
    implicitHeight: size
    Accessible.role: Accessible.Graphic
    Accessible.name: String(grade)

    Optional {
        shown: medal.hasMedal

        Emoji {
            anchors.centerIn: parent
            size: medal.size
            text: ["🥇", "🥈", "🥉"][Math.max(0, Math.min(2, medal.grade - 1))]
        }
    }
    Optional {
        shown: !medal.hasMedal

        Rectangle {
            anchors.centerIn: parent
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
}
