import QtQuick
import Lumora.Avatar

// Somebody's avatar, standing on the middle of the bottom edge and as tall as the item at scale 100. Either hand it
// a controller, or say whom it shows: a `character`, or an `avatarIndex` (-1 with `items` for a parts avatar).
Item {
    id: root

    property MixAvatarController control: MixAvatarController {}
    property string character
    property int avatarIndex: 0
    property var items: []
    // Fired when it changes.
    property string trigger
    // Faces right, for an avatar that has no controller to say so.
    property bool mirrored: false

    function play(name: string) {
        root.control?.SetTrigger(name)
    }

    function dress() {
        if (root.character)
            root.control.setCharacter(root.character)
        else if (root.avatarIndex !== 0)
            root.control.SetAvatarWithItem(root.avatarIndex, root.items, -1)
    }

    width: height * 2 / 3
    height: 360

    onCharacterChanged: dress()
    onAvatarIndexChanged: dress()
    onItemsChanged: dress()
    onTriggerChanged: play(trigger)
    Component.onCompleted: {
        dress()
        play(trigger)
    }

    AvatarRig {
        anchors.fill: parent
        figure: root.control?.figure ?? null
        mirrored: root.mirrored
    }
}
