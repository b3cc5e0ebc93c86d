import QtQuick
import Lumora.Ui

// A room's button, in its usual place.
PrimaryButton {
    x: 36
    y: 154
    width: 330
    height: Theme.touch
    size: Theme.textBody + 2
}
