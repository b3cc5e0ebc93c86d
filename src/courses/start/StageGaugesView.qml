pragma ComponentBehavior: Bound
import QtQuick
import Lumora.Ui
import Lumora.Courses

Row {
    id: view
    required property StageGauges gauges

    spacing: Theme.touch - Theme.radius
    visible: stages.count > 0

    Repeater {
        id: stages
        model: view.gauges.shown

        LearningGaugeControlView {
            required property LearningGaugeControl modelData
            objectName: modelData.objectName
            control: modelData
            fill: Theme.correct
        }
    }
}
