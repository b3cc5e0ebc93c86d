import QtQuick

// A part of a test's view that is read and made only once it first shows, and then kept: not even its file is read
// before, so that the frame in which the test opens spends nothing on what lies under a cover or shows only later.
Loader {
    id: part
    /// Once true, the part is made.
    required property bool shown
    /// The part's view, a file of this module, and the properties that it requires.
    required property string file
    property var properties: ({})
    property bool isComplete: false
    property bool isMade: false

    function make() {
        if (!isComplete || !shown || isMade)
            return
        isMade = true
        setSource(file, properties)
    }

    visible: shown && status === Loader.Ready
    onShownChanged: make()
    Component.onCompleted: {
        isComplete = true
        make()
    }
}
