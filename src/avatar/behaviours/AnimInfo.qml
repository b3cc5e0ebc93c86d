import Lumora.Ui
import Lumora.Avatar

// Names the clip that an avatar is playing.
Label {
    required property MixAvatarController control

    objectName: "tmp_info"
    text: control.figure?.animator.clipName ?? ""
}
