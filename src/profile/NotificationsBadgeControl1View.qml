import Lumora.Ui
import Lumora.Profile

Badge {
    required property NotificationsBadgeControl1 control

    visible: control.shown
    text: control.text
    border { color: Theme.surface; width: Theme.stroke }
}
