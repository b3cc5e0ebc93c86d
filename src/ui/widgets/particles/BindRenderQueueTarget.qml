import QtQuick
import Lumora.Ui

// Keeps its `target` effect drawn in front of, level with or behind a sibling.
Binding {
    enum Depth { Front, Default, Back }
    property Item bindTarget
    property int depth: BindRenderQueueTarget.Front

    property: "z"
    when: bindTarget !== null
    value: bindTarget ? bindTarget.z + BindRenderQueueTarget.Default - depth : 0
}
