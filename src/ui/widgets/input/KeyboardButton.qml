import QtQuick
import Lumora.Ui

// A key of the game's own keyboard. It types its text, or carries out a function.
PrimaryButton {
    enum FuncType { None, Delete, Enter }
    property int func: KeyboardButton.None

    implicitWidth: func === KeyboardButton.None ? 96 : 148
    face: func === KeyboardButton.Enter ? Theme.primary : Theme.surface
    glyph: ["", "backspace", "keyboard_return"][func]
    focusPolicy: Qt.NoFocus
}
