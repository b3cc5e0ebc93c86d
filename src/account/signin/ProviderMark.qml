import QtQuick
import Lumora.Ui

// A sign-in provider's round mark: its initial on its colour, or an envelope for e-mail.
Rectangle {
    id: mark
    property string provider
    readonly property var colors: ({ Google: Theme.wrong, Kakao: Theme.gold, Line: Theme.correct, Apple: Theme.ink, Email: Theme.muted })

    implicitWidth: 84
    implicitHeight: 84
    radius: width / 2
    color: colors[provider] ?? Theme.primary
    border { color: Theme.surface; width: Theme.stroke }

    Label {
        anchors.centerIn: parent
        visible: mark.provider !== "Email"
        text: mark.provider.charAt(0)
        strong: true
        color: Theme.textOn(mark.color)
        Accessible.ignored: true
    }
    Icon { anchors.centerIn: parent; visible: mark.provider === "Email"; text: "mail"; size: 48; color: Theme.inverse }
}
