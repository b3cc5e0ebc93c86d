import Lumora.Ui
import Lumora.Profile

ListRow {
    required property RewardItem control

    glyph: control.isReached ? "check" : "redeem"
    text: control.item.nameKey ? Strings.get(control.item.nameKey) : ""
    detail: control.isReached ? Strings.format("{0} · {1}", Strings.get(3959, control.inviteCount),
                                               Strings.get("invite_reward_sent"))
                              : Strings.get(3959, control.inviteCount)
    value: Strings.format("x{0}", control.item.count)
    showsArrow: false
    sound: ""
}
