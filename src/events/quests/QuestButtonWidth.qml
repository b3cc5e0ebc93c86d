import QtQuick
import Lumora.Ui

// The widest label a quest row's button may take in the learner's language. Measured once for a list and given to
// each of its rows, so that their rewards and buttons stand in one column whichever button a row shows.
Item {
    id: probes
    /// Whether the rows may show the reveal button, whose label then counts too.
    property bool reveals: true
    readonly property real widest: Math.max(getProbe.implicitWidth, goProbe.implicitWidth,
                                            reveals ? lockProbe.implicitWidth : 0)

    visible: false

    PrimaryButton { id: getProbe; text: Strings.get("quest_get") }
    PrimaryButton { id: lockProbe; glyph: "lock_open"; text: Strings.get("quest_reveal") }
    PrimaryButton { id: goProbe; text: Strings.get("quest_go") }
}
