import QtQuick
import Lumora.Ui

// A guide laid over one item: a ring that pulses and a finger that points, to be tapped. Its place is given as
// anchors and a pivot in fractions of its parent, with y pointing up, and a size; no size fills the parent.
TapArea {
    id: overlay

    property string kind
    /// The key of the words that say what the ring is round; every kind that the tutorial lays has them.
    property string hintKey
    property point anchorsMin: Qt.point(0.5, 0.5)
    property point anchorsMax: Qt.point(0.5, 0.5)
    property point pivot: Qt.point(0.5, 0.5)
    property point position: Qt.point(0, 0)
    property point size: Qt.point(0, 0)
    readonly property bool fills: size.x === 0 && size.y === 0
    readonly property real extentX: parent ? parent.width : 0
    readonly property real extentY: parent ? parent.height : 0
    readonly property bool stretchesX: anchorsMin.x !== anchorsMax.x
    readonly property bool stretchesY: anchorsMin.y !== anchorsMax.y
    readonly property real nearX: stretchesX ? anchorsMin.x * extentX + position.x
                                            : anchorsMin.x * extentX + position.x - pivot.x * size.x
    readonly property real farX: stretchesX ? anchorsMax.x * extentX - size.x : nearX + size.x
    readonly property real nearY: stretchesY ? anchorsMin.y * extentY + position.y
                                              : anchorsMin.y * extentY + position.y - pivot.y * size.y
    readonly property real farY: stretchesY ? anchorsMax.y * extentY - size.y : nearY + size.y
    property real pulse

    x: fills ? 0 : nearX
    y: fills ? 0 : extentY - farY
    width: fills ? extentX : farX - nearX
    height: fills ? extentY : farY - nearY
    z: 100
    // Each kind of guide says in a few words what the ring is round, with a sign of its own beside them.
    readonly property var signs: ({
        Guide_Study_03: "💡", Guide_Check: "✅", Guide_SpeakingStart: "🎤", Guide_SpeakingStartOnlyVoca: "🎤",
        Guide_SpeakingCheck: "📈", Guide_SpeakingCheck_Jyr: "📈", Guide_SpeakingResult_1: "📈",
        Guide_SpeakingResult_2: "🔁", Guide_ChallengeStart: "🏁", Guide_Challenge: "🏁", Guide_ChallengeResult: "🏆",
        Guide_CourseList: "📚", Guide_CreateAvatar: "🧑", Guide_StudyRoom: "🏫"
    })
    readonly property string sign: signs[kind] !== undefined ? signs[kind] : "✨"
    readonly property string hint: hintKey.length > 0 ? Strings.get(hintKey) : ""
    // The words go above the ring, where what comes later on the screen does not cover them; below one near the top.
    readonly property bool saysAbove: parent && Window.window ? parent.mapToItem(null, x, y).y >
                                                                 Window.window.height * 0.2 : false
    // Where the ring's left edge is in the window, and how many window pixels a unit of it takes: the words stay
    // inside the window.
    readonly property real leftInWindow: parent ? parent.mapToItem(null, x, 0).x : 0
    readonly property real unit: parent ? parent.mapToItem(null, 1, 0).x - parent.mapToItem(null, 0, 0).x : 1
    readonly property real windowWidth: Window.window ? Window.window.width / Math.max(unit, 0.01) : Theme.canvasWidth
    text: hint.length > 0 ? hint : Strings.get("home_guide_next")

    background: Rectangle {
        radius: Theme.radius
        color: "transparent"
        border { color: Theme.gold; width: Theme.strokeStrong + 4 * overlay.pulse }
        opacity: 0.6 + 0.4 * overlay.pulse
    }
    Emoji {
        anchors { horizontalCenter: parent.horizontalCenter; top: parent.bottom; topMargin: -24 + 16 * overlay.pulse }
        text: "👆"
        size: 96
    }
    Rectangle {
        objectName: "t_GuideHint"
        visible: overlay.hint.length > 0
        x: Math.max(Theme.gapSmall - overlay.leftInWindow / Math.max(overlay.unit, 0.01),
                    Math.min((parent.width - width) / 2,
                             overlay.windowWidth - overlay.leftInWindow / Math.max(overlay.unit, 0.01) - width
                             - Theme.gapSmall))
        y: overlay.saysAbove ? -height + Theme.stroke : parent.height + 96 + Theme.gapSmall
        width: said.implicitWidth + 2 * Theme.gap
        height: said.implicitHeight + Theme.gap
        radius: Theme.radiusSmall
        color: Theme.ink
        border { color: Theme.gold; width: Theme.stroke }
        Row {
            id: said
            anchors.centerIn: parent
            spacing: Theme.gapSmall
            Emoji {
                anchors.verticalCenter: parent.verticalCenter
                text: overlay.sign
                size: 48
            }
            Label {
                anchors.verticalCenter: parent.verticalCenter
                width: Math.min(implicitWidth, Theme.contentWidth * 0.6)
                text: overlay.hint
                size: Theme.textSmall
                strong: true
                color: Theme.inverse
            }
        }
    }

    SequentialAnimation on pulse {
        loops: Animation.Infinite
        NumberAnimation { to: 1; duration: Theme.slow }
        NumberAnimation { to: 0; duration: Theme.slow }
    }
}
