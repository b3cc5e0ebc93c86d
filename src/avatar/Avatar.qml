pragma ComponentBehavior: Bound
import QtQuick
import Lumora.Ui
import Lumora.Avatar

// Somebody's avatar, standing on the middle of the bottom edge and as tall as the item at scale 100. Either hand it
// a controller, or say whom it shows: a `character`, or an `avatarIndex` (-1 with `items` for a parts avatar).
Item {
    id: root

    property MixAvatarController control
    // Made only for an avatar that is handed no controller.
    property MixAvatarController own: null
    readonly property MixAvatarController inUse: control ?? own
    property string character
    property int avatarIndex: 0
    property var items: []
    // Fired when it changes.
    property string trigger
    // Faces right, for an avatar that has no controller to say so.
    property bool mirrored: false

    function play(name: string) {
        root.inUse?.SetTrigger(name)
    }

    function dress() {
        if (!root.inUse)
            return
        if (root.character)
            root.inUse.setCharacter(root.character)
        else if (root.avatarIndex !== 0)
            root.inUse.SetAvatarWithItem(root.avatarIndex, root.items, -1)
    }

    width: height * 2 / 3
    height: 360

    onCharacterChanged: dress()
    onAvatarIndexChanged: dress()
    onItemsChanged: dress()
    onTriggerChanged: play(trigger)
    Component.onCompleted: {
        if (!root.control)
            root.own = ownControl.createObject(root)
        dress()
        play(trigger)
    }

    // The rig is made once there is somebody to show, and kept: a room without its resident has nobody.
    Optional {
        shown: (root.inUse?.figure ?? null) !== null
        kept: true

        AvatarRig {
            anchors.fill: parent
            figure: root.inUse?.figure ?? null
            mirrored: root.mirrored
        }
    }

    Component {
        id: ownControl
        MixAvatarController {}
    }
}
