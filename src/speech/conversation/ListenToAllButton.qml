import QtQuick
import Lumora.Ui

SecondaryButton {
    property bool playing

    objectName: "bt_Listening"
    glyph: playing ? "stop" : "play_arrow"
    text: Strings.get(playing ? "conversation_stop" : "conversation_listen_all")
}
