import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Profile

ColumnLayout {
    id: view
    required property UserExpGage control
    // What was gained, such as "+38 XP".
    property alias gainText: gain.text

    spacing: Theme.gapSmall

    RowLayout {
        spacing: Theme.radiusSmall

        Label {
            objectName: "tmp_Level"
            text: Strings.format("Lv.{0}", view.control.level)
            strong: true
            scale: 1 + punch.offset

            PumpingStarParticle { id: stars; objectName: "ps_LevelUp"; active: false; reach: 180 }
            Punch { id: punch; strength: 0.6; duration: Theme.slow }
        }
        Label {
            objectName: "tmp_Percent"
            Layout.fillWidth: true
            text: view.control.percentText
            size: Theme.textSmall
            color: Theme.muted
        }
        Label {
            id: gain
            strong: true
            color: Theme.primary
        }
    }
    Gauge {
        objectName: "sd_Level"
        Layout.fillWidth: true
        value: view.control.value
        fill: Theme.gold
        animated: false
    }
    Connections {
        target: view.control
        function onLevelGained() {
            stars.play()
            punch.restart()
        }
    }
}
