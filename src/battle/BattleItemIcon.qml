import QtQuick
import Lumora.Ui

// A battle item's picture, by the icon name of the item table.
Emoji {
    property string icon

    readonly property var pictures: ({
        Blind_1: "🦑", Blind_2: "🌫️", ScreenShake: "🌋", Hint: "💡", HintAll: "🔦",
        PassCard: "🎫", FastRage: "🔥", RunningOfRage: "🏃", BurstRage: "💥", Purification: "✨"
    })

    text: pictures[icon] ?? "🎁"
    size: 80
}
