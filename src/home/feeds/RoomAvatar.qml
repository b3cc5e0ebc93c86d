import QtQuick
import Lumora.Avatar

// Somebody who stands on a room's floor.
Avatar {
    property real footX

    x: footX - width / 2
    y: 326 - height
    height: 310
}
