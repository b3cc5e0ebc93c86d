import Lumora.Ui
import Lumora.Profile

ListRow {
    required property RewardItem control

    glyph: "redeem"
    text: control.item.nameKey ? Strings.get(control.item.nameKey) : ""
    detail: Strings.get(3959, control.inviteCount)
    value: Strings.format("x{0}", control.item.count)
    showsArrow: false
    sound: ""
}
