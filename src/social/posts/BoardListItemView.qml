pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Profile
import Lumora.Services
import Lumora.Social

// A post of a list: who wrote it and when, the text, its likes and comments, and what the learner may do with it.
Panel {
    id: view
    required property BoardListItem cell

    implicitWidth: Theme.contentWidth
    implicitHeight: column.implicitHeight + 2 * Theme.gap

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
            // The tags, made only on the posts that have them.
            Optional {
                shown: view.cell.showsAdminTag

                Badge {
                    objectName: "go_AdminTag"
                    text: Strings.get("ui_text_profile_administrator")
                    color: Theme.primary
                }
            }
            Optional {
                shown: view.cell.showsPremiumAnswerTag

                Badge {
                    objectName: "go_PremiumAnswerTag"
                    text: Strings.get("ui_text_tag_has_premium_answer")
                    color: Theme.gold
                }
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
        // The edit box is made only while the post is edited.
        Optional {
            shown: view.cell.isEditing

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.gapSmall

                // Of several lines, as the post was written: a post's line breaks show and stay, and Enter adds one.
                InputArea {
                    id: edit
                    objectName: "tmp_Input_Post"
                    Layout.fillWidth: true
                    maximumLength: view.cell.editLimit
                    Component.onCompleted: { text = view.cell.editText; cursorPosition = text.length; forceActiveFocus() }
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
            TapArea {
                objectName: "tg_Comment"
                visible: view.cell.showsComment
                implicitHeight: Theme.touch
                text: Strings.get("post_comments")
                contentItem: RowLayout {
                    spacing: Theme.gapSmall
                    Icon { text: view.cell.commentCount > 0 ? "chat_bubble" : "chat_bubble_outline"; color: Theme.primary }
                    Label { objectName: "tmp_Comment"; text: view.cell.commentCount; size: Theme.textSmall }
                }
                onClicked: view.cell.OnClickPost()
            }
            Item { Layout.fillWidth: true }
            // The writer's own buttons, made only on the writer's posts.
            Optional {
                shown: view.cell.showsBottom

                RowLayout {
                    spacing: Theme.gap

                    IconButton {
                        objectName: "bt_Edit"
                        visible: view.cell.canEdit
                        glyph: "edit"
                        text: Strings.get("post_edit")
                        implicitWidth: Theme.touch
                        implicitHeight: Theme.touch
                        onClicked: view.cell.OnClickEdit()
                    }
                    IconButton {
                        objectName: "bt_Delete"
                        glyph: "delete"
                        text: Strings.get("post_delete")
                        implicitWidth: Theme.touch
                        implicitHeight: Theme.touch
                        onClicked: view.cell.OnClickDelete()
                    }
                }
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
