import QtQuick
import Lumora.Avatar

// A sample: an avatar that the keys D, T, I and space set moving.
Avatar {
    character: "Mia"
    focus: true
    Keys.onPressed: event => {
        const triggers = { "d": "Damaged", "t": "Throw", "i": "Idle", " ": "Jump" }
        play(triggers[event.text.toLowerCase()] ?? "")
    }
}
