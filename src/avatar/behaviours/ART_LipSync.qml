import QtQuick
import Lumora.Avatar

// Moves an avatar's lips while a voice is heard.
QtObject {
    required property MixAvatarController control
    property bool speaking: false

    onSpeakingChanged: control.SetTrigger(speaking ? "LipSyncOn" : "LipSyncOff")
}
