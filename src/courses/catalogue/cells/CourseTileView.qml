import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Courses

// A course as a picture over its name, in any size: the featured course, a grid's cell or a shelf's.
CourseCard {
    id: card
    property bool wide: false
    readonly property bool small: width < 400

    padding: Theme.gapSmall

    contentItem: ColumnLayout {
        spacing: 8

        CoursePicture {
            Layout.fillWidth: true
            Layout.fillHeight: true
            url: card.wide || card.item.thumbnailUrl === "" ? card.item.coverUrl : card.item.thumbnailUrl

            CourseRoomsBadge { item: card.item }
            CourseTags {
                anchors { left: parent.left; bottom: parent.bottom; margins: 12 }
                item: card.item
                showsDifficulty: false
            }
        }
        Label {
            objectName: "t_Name"
            Layout.fillWidth: true
            leftPadding: 8
            text: card.item.name
            size: card.wide ? Theme.textButton : card.small ? Theme.textTiny : Theme.textSmall
            strong: true
            maximumLineCount: 2
            elide: Text.ElideRight
        }
        CourseTags { Layout.margins: 8; Layout.topMargin: 0; item: card.item; showsKind: false }
    }
}
