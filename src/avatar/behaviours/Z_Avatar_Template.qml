pragma ComponentBehavior: Bound
import QtQuick
import Lumora.Ui
import Lumora.Avatar

// A sample: a dress-up with four skins, and a button for each list that steps through it.
Column {
    id: root

    readonly property var skins: [10060001, 10060003, 10060004, 10060006]
    readonly property var lists: [
        { emoji: "😊", choices: [10000001, 10000002, 10000003] },
        { emoji: "✂️", choices: [10010001, 10010002, 10010004] },
        { emoji: "👓", choices: [10070002, 10070004, 10070006] },
        { emoji: "👕", choices: [10020001, 10020003, 10020005] },
        { emoji: "👖", choices: [10030001, 10030003, 10030005] },
        { emoji: "👟", choices: [10040001, 10040005, 10040008] },
        { emoji: "🎁", choices: ["🎈", "📕", "☂️"] },
        { emoji: "🐾", choices: ["🐈", "🐕", "🐢"] }
    ]
    readonly property int partCount: 6
    property int skin: skins[0]
    property var taps: lists.map(() => 0)
    readonly property var chosen: lists.map((list, i) => list.choices[taps[i] % list.choices.length])

    spacing: Theme.gap

    Row {
        Emoji { text: root.chosen[root.partCount] }
        Avatar { avatarIndex: -1; items: root.chosen.slice(0, root.partCount).concat(root.skin) }
        Emoji { text: root.chosen[root.partCount + 1] }
    }
    Grid {
        columns: 4
        spacing: Theme.gapSmall

        Repeater {
            model: root.skins

            SecondaryButton {
                required property int index

                emoji: ["👋🏻", "👋🏼", "👋🏽", "👋🏿"][index]
                onClicked: root.skin = root.skins[index]
            }
        }
        Repeater {
            model: root.lists

            SecondaryButton {
                required property int index

                emoji: root.lists[index].emoji
                onClicked: root.taps = root.taps.map((count, i) => i === index ? count + 1 : count)
            }
        }
    }
}
