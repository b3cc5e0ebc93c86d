import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Courses

// A course as one row, with the learner's progress if there is any.
CourseCard {
    id: card

    padding: Theme.radiusSmall

    contentItem: ColumnLayout {
        spacing: Theme.gapSmall

        RowLayout {
            spacing: Theme.radiusSmall

            CoursePicture {
                Layout.preferredWidth: 150
                Layout.preferredHeight: 150
                Layout.alignment: Qt.AlignTop
                url: card.item.thumbnailUrl

                CourseRoomsBadge { item: card.item }
            }
            ColumnLayout {
                spacing: 12

                FitLabel { objectName: "t_Name"; Layout.fillWidth: true; text: card.item.name; strong: true }
                CourseTags { item: card.item }
                CourseGauges { item: card.item }
            }
            Icon { text: "chevron_right" }
        }
    }
}
