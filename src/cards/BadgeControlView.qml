pragma ComponentBehavior: Bound
import QtQuick
import Lumora.Ui
import Lumora.Cards

// Three medals in a row. A medal has as many stars as its grade, so that colour alone does not tell it.
Row {
    id: view
    required property BadgeControl control
    property real badgeSize: 84

    spacing: badgeSize / 6

    // The three written out rather than repeated: a grid of cards shows many of these rows, and a repeater makes a
    // model of its own for each.
    Socket { id: classBadge; objectName: "sp_ClassBadge"; index: BadgeControl.Class; glyph: "school"; label: "card_badge_class" }
    Socket {
        id: listeningBadge
        objectName: "sp_ListeningBadge"
        visible: view.control.listeningShown
        index: BadgeControl.Listening
        glyph: "headphones"
        label: "card_badge_listening"
    }
    Socket { id: speakingBadge; objectName: "sp_SpeakingBadge"; index: BadgeControl.Speaking; glyph: "mic"; label: "card_badge_speaking" }
    Connections {
        target: view.control
        function onGained(badge) {
            [classBadge, listeningBadge, speakingBadge][badge]?.stampOn()
        }
    }

    component Socket: Rectangle {
        id: place
        required property int index
        required property string glyph
        required property string label
        readonly property int grade: view.control.grades[index]
        // Only a medal and its stamp show the metal, and a badge without a grade has neither.
        readonly property color metal: grade > 0 ? ColorManager.Color(["Col_Bronze", "Col_Silver", "Col_Gold"][Math.min(grade, 3) - 1])
                                                 : Theme.blank
        // How far the medal has come down onto its socket, and its shake as it lands: the stamp plays them.
        property real stamped: 1
        property real jolt: 0

        width: view.badgeSize
        height: width
        radius: width / 2
        color: Theme.blank
        border { color: Theme.edge; width: Theme.stroke }
        Accessible.role: Accessible.Graphic
        Accessible.name: Strings.get(label, grade)

        // The empty socket, which a medal covers once it has been stamped on.
        Optional {
            shown: place.grade === 0 || stamp.shown

            Icon {
                anchors.centerIn: place
                text: place.glyph
                size: place.width / 2
                color: Theme.edge
            }
        }
        // The splash and the jolt of a stamp are made the first time that the badge is gained: most badges
        // never are while they show.
        Optional {
            id: stamp

            ParticleBurst {
                id: splash
                reach: 1.5 * view.badgeSize
                particleSize: view.badgeSize / 3
                colors: [place.metal]

                SequentialAnimation {
                    id: gain
                    ScriptAction { script: splash.play() }
                    NumberAnimation { target: place; property: "stamped"; from: 0; to: 1; duration: 100 }
                    Punch { id: punch; strength: 0.25; vibrato: 5; duration: 250 }
                }
                Binding { target: place; property: "jolt"; value: punch.offset }
                // Made for the first gain, which it plays at once; it plays the later ones itself.
                Component.onCompleted: gain.restart()
                Connections {
                    target: view.control
                    function onGained(badge) {
                        if (badge === place.index)
                            gain.restart()
                    }
                }
            }
        }
        Optional {
            id: medal
            shown: place.grade > 0

            Rectangle {
                anchors.fill: place
                radius: place.radius
                color: place.metal
                border { color: Qt.darker(place.metal, 1.25); width: place.width / 16 }
                opacity: place.stamped
                scale: 5 - 4 * place.stamped + place.jolt

                Icon {
                    anchors { centerIn: parent; verticalCenterOffset: -place.width / 10 }
                    text: place.glyph
                    size: 0.45 * place.width
                    color: Theme.textOn(place.metal)
                }
                Row {
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: place.width / 7 }

                    Repeater {
                        model: place.grade

                        Icon {
                            text: place.index === BadgeControl.Speaking ? "check" : "star"
                            size: place.width / 5
                            color: Theme.textOn(place.metal)
                        }
                    }
                }
            }
        }
        function stampOn() {
            stamp.shown = true
        }
    }
}
