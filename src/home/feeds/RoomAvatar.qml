import QtQuick
import Lumora.Ui
import Lumora.Avatar
import Lumora.Home

// Somebody who stands on a room's floor.
Avatar {
    property real footX

    x: footX - width / 2
    y: 326 - height
    height: 310
}
