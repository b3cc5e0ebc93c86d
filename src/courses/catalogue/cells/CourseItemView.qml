pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Courses

// The large cell, which unfolds. It lies in a ListView.
CourseCard {
    id: card
    readonly property CourseItem course: item as CourseItem

    // Another cell may fold as this one unfolds; this one stays under the finger. Folding the first shows the top.
    function toggleDetail() {
        const list = card.ListView.view;
        const offset = card.y - list.contentY;
        card.item.OnClickDetail();
        for (let row = 0; row < list.count; ++row)
            (list.itemAtIndex(row) as CourseCard)?.contentItem.ensurePolished();
        list.forceLayout();
        list.contentY = card.y - offset;
        if (!card.item.detailOpen && list.itemAtIndex(0) === card)
            list.contentY = list.originY - list.topMargin;
        list.returnToBounds();
    }

    padding: Theme.radiusSmall
    bottomPadding: Theme.gapSmall
    down: pressed && course.choosable

    contentItem: ColumnLayout {
        spacing: 0

        RowLayout {
            spacing: Theme.radiusSmall

            CoursePicture {
                Layout.preferredWidth: 180
                Layout.preferredHeight: 180
                url: card.item.thumbnailUrl

                CourseRoomsBadge { item: card.item }
            }
            ColumnLayout {
                spacing: 0

                CourseTags {
                    item: card.item
                    showsDifficulty: card.course.difficultyShown
                    showsKind: false

                    Badge { objectName: "sp_Hot"; visible: card.course.hot; text: Strings.get("catalogue_hot") }
                    Badge { objectName: "sp_New"; visible: card.course.fresh; text: Strings.get("catalogue_new"); color: Theme.correct }
                }
                FitLabel { objectName: "t_Name"; Layout.fillWidth: true; text: card.item.name; size: Theme.textButton; strong: true }
                FitLabel {
                    objectName: "t_UserNumber"
                    Layout.fillWidth: true
                    text: card.course.bestCombo === "" ? card.item.learners
                                                       : card.course.weeklyBestScore + " · " + card.course.bestCombo
                    size: Theme.textTiny
                    color: Theme.muted
                }
            }
            Icon { objectName: "pin"; visible: card.course.pinned; text: visible ? "place" : ""; color: Theme.wrong }
        }
        RowLayout {
            spacing: Theme.gapSmall

            CourseGauges { id: gauges; item: card.item }
            Label {
                Layout.fillWidth: true
                maximumLineCount: 2
                elide: Text.ElideRight
                text: gauges.visible || card.item.detailOpen ? "" : card.item.summary
                size: Theme.textTiny
                color: Theme.muted
            }
            CourseDetailToggle { Layout.fillWidth: false; item: card.item; onClicked: card.toggleDetail() }
        }
        // Made only when unfolded: most cells never are, and a list makes several at once.
        Repeater {
            model: card.item.detailOpen ? 1 : 0

            ColumnLayout {
                objectName: "go_Detail"
                Layout.bottomMargin: Theme.gapSmall
                spacing: Theme.gapSmall

                Label { objectName: "t_Description"; Layout.fillWidth: true; text: card.item.description; size: Theme.textSmall }
                CourseDetailTexts { item: card.item }
            }
        }
        // In the catalogue it stays out of the way until the cell is unfolded; a challenge's is always in sight.
        Repeater {
            model: card.item.resettable && (card.item.detailOpen || card.item.challenge || !card.course.choosable) ? 1 : 0

            CourseResetButton { Layout.alignment: Qt.AlignRight; item: card.item }
        }
    }
}
