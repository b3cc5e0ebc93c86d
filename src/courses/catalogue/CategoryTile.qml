import QtQuick
import Lumora.Ui

// A category of courses, to pick.
PrimaryButton {
    required property string modelData
    property bool selected: false
    readonly property var pictures: ({ daily: "🏡", travel: "✈️", conversation: "💬", vocabulary: "📚", grammar: "🧩", food: "🍜", work: "💼" })

    objectName: "Category_" + modelData
    width: (Theme.contentWidth - Theme.radiusSmall) / 2
    face: selected ? Theme.primary : Theme.surface
    glyph: selected ? "check" : ""
    emoji: pictures[modelData] ?? ""
    text: Strings.get("content_category_" + modelData)
    size: Theme.textBody
    Accessible.checked: selected
}
