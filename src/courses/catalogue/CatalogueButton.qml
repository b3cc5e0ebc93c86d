import QtQuick
import Lumora.Ui

// A small button with an icon, above a list of courses.
SecondaryButton {
    implicitHeight: Theme.touch
    size: Theme.textSmall
}
