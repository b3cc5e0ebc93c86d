import QtQuick
import Lumora.Ui

// A number that settles from left to right as `progress` goes from 0 to 1, its other digits rolling meanwhile.
Label {
    property string number
    property real progress: 1

    text: {
        const settled = Math.floor(number.length * progress)
        return number.slice(0, settled) + number.slice(settled).replace(/\d/g, () => Math.floor(Math.random() * 10))
    }
    wrapMode: Text.NoWrap
    Accessible.name: number
}
