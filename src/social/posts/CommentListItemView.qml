import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Profile
import Lumora.Services
import Lumora.Social

// A comment, or the post at the head of the comments.
Panel {
    id: view
    required property CommentListItem cell

    implicitWidth: Theme.contentWidth
    implicitHeight: column.implicitHeight + 2 * Theme.gap
    color: cell.isHead ? Theme.primarySoft : Theme.surface

    ColumnLayout {
        id: column
        anchors { left: parent.left; right: parent.right; top: parent.top; margins: Theme.gap }
        spacing: Theme.gapSmall

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gapSmall

            ProfileGroupView {
                Layout.fillWidth: true
                control: view.cell.profile
                levelShown: view.cell.showsLevel
            }
            Badge {
                objectName: "go_AdminTag"
                visible: view.cell.showsAdminTag
                text: Strings.get("ui_text_profile_administrator")
                color: Theme.primary
            }
            Badge {
                objectName: "go_PremiumAnswerTag"
                visible: view.cell.showsPremiumAnswerTag
                text: Strings.get("ui_text_tag_premium_answer")
                color: Theme.gold
            }
            Label {
                objectName: "tmp_PostingTime"
                text: view.cell.postingTime
                size: Theme.textTiny
                color: Theme.muted
            }
        }
        Label {
            objectName: "tmp_Post"
            Layout.fillWidth: true
            visible: !view.cell.isEditing
            textFormat: view.cell.postPlain ? Text.PlainText : Text.RichText
            text: view.cell.postPlain ? view.cell.post : view.cell.postRich
            linkColor: Theme.primary
            Accessible.name: view.cell.post
            onLinkActivated: link => links.open(link)

            OpenHyperlinks { id: links }
        }
        RowLayout {
            Layout.fillWidth: true
            visible: view.cell.isEditing
            spacing: Theme.gapSmall

            // Of several lines, as the post was written: a post's line breaks show and stay, and Enter adds one.
            InputArea {
                id: edit
                objectName: "tmp_Input_Post"
                Layout.fillWidth: true
                maximumLength: view.cell.editLimit
                maximumLineCount: view.cell.isHead ? 12 : 8
                onVisibleChanged: if (visible) { text = view.cell.editText; cursorPosition = text.length; forceActiveFocus() }
            }
            IconButton {
                objectName: "bt_SubmitEdit"
                glyph: "check"
                text: Strings.get("post_save")
                color: Theme.inverse
                ground: Theme.primary
                implicitWidth: Theme.touch
                implicitHeight: Theme.touch
                onClicked: view.cell.OnSubmitEdit(edit.text)
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap

            TapArea {
                objectName: "tg_Like"
                visible: view.cell.showsLike
                enabled: view.cell.canLike
                implicitHeight: Theme.touch
                text: Strings.get("post_like")
                contentItem: RowLayout {
                    spacing: Theme.gapSmall
                    Icon { text: view.cell.liked ? "favorite" : "favorite_border"; color: Theme.wrong }
                    Label { objectName: "tmp_Like"; text: view.cell.likeCount; size: Theme.textSmall }
                }
                onClicked: view.cell.OnToggleLike()
            }
            RowLayout {
                visible: view.cell.isHead
                spacing: Theme.gapSmall
                Icon { text: "chat_bubble"; color: Theme.primary }
                Label { objectName: "tmp_Comment"; text: view.cell.commentCount; size: Theme.textSmall }
            }
            Item { Layout.fillWidth: true }
            IconButton {
                objectName: "bt_Edit"
                visible: view.cell.showsBottom && view.cell.canEdit
                glyph: "edit"
                text: Strings.get("post_edit")
                implicitWidth: Theme.touch
                implicitHeight: Theme.touch
                onClicked: view.cell.OnClickEdit()
            }
            IconButton {
                objectName: "bt_Delete"
                visible: view.cell.showsBottom
                glyph: "delete"
                text: Strings.get("post_delete")
                implicitWidth: Theme.touch
                implicitHeight: Theme.touch
                onClicked: view.cell.OnClickDelete()
            }
            IconButton {
                objectName: "bt_Report"
                visible: view.cell.showsReport
                glyph: "flag"
                text: Strings.get("button_report")
                implicitWidth: Theme.touch
                implicitHeight: Theme.touch
                onClicked: view.cell.OnClickReport()
            }
        }
    }
}
