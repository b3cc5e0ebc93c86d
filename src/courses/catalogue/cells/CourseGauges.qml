pragma ComponentBehavior: Bound
import QtQuick
import Lumora.Ui
import Lumora.Courses

// The learner's progress through a course's stages.
Row {
    id: row
    required property CourseListItem item

    objectName: "gaugeGroup"
    visible: item.gauges.length > 0
    spacing: Theme.gapSmall

    Repeater {
        model: row.item.gauges

        LearningGaugeControlView {
            required property LearningGaugeControl modelData
            control: modelData
            diameter: 100
            fill: Theme.correct
        }
    }
}
