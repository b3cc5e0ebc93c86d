import QtQuick
import Lumora.Ui

// The white card that content stands on.
Rectangle {
    radius: Theme.radius
    color: Theme.surface
    border { color: Theme.line; width: Theme.stroke }
}
