pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Courses

// The sheet that presents one course over its list.
Item {
    id: view
    required property CourseListDetail control

    anchors.fill: parent

    Repeater {
        model: view.control.item ? [view.control.item] : []

        Rectangle {
            id: panel
            required property CourseListItem modelData

            objectName: "courseDetail"
            width: view.width
            height: view.height
            color: Theme.scrim

            NumberAnimation on opacity { from: 0; to: 1; duration: Theme.quick }
            TouchShield { onClicked: view.control.OnClickClose() }
            Rectangle {
                anchors { bottom: parent.bottom; bottomMargin: -radius }
                width: parent.width
                height: Math.min(column.implicitHeight + move.height + Theme.margin, view.height - Theme.margin) + radius
                radius: Theme.radiusLarge
                color: Theme.paper

                TouchShield {}
                ScrollColumn {
                    id: column
                    anchors { left: parent.left; right: parent.right; top: parent.top; bottom: move.top }
                    verticalPadding: Theme.radius
                    spacing: Theme.gapSmall

                    RowLayout {
                        spacing: Theme.gap

                        CoursePicture { Layout.preferredWidth: 240; Layout.preferredHeight: 240; url: panel.modelData.thumbnailUrl }
                        ColumnLayout {
                            CourseTags { item: panel.modelData }
                            Label { objectName: "t_Name"; Layout.fillWidth: true; text: panel.modelData.name; size: Theme.textButton; strong: true }
                            Label { objectName: "t_NumUser"; text: panel.modelData.learners; size: Theme.textTiny; color: Theme.muted }
                        }
                        IconButton {
                            objectName: "bt_Close"
                            Layout.alignment: Qt.AlignTop
                            Layout.rightMargin: -Theme.gap
                            glyph: "close"
                            text: Strings.get("common_close")
                            onClicked: view.control.OnClickClose()
                        }
                    }
                    Label { objectName: "t_Description"; Layout.fillWidth: true; text: panel.modelData.description; size: Theme.textSmall }
                    RowLayout {
                        CourseDetailToggle { item: panel.modelData; onClicked: item.OnClickDetail() }
                        Item { Layout.fillWidth: true }
                        CourseResetButton { item: panel.modelData }
                    }
                    CourseDetailTexts { objectName: "go_Detail"; item: panel.modelData; visible: item.detailOpen }
                }
                PrimaryButton {
                    id: move
                    objectName: "bt_Move"
                    anchors { horizontalCenter: parent.horizontalCenter; bottom: parent.bottom; bottomMargin: Theme.margin + parent.radius }
                    width: Theme.contentWidth
                    text: Strings.get("7days_mission_notice_btn_yes")
                    onClicked: view.control.OnClickMove()
                }
            }
        }
    }
}
