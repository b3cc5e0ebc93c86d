import QtQuick
import QtQuick.Layouts
import Lumora.Ui

// The page of home's course tab. It leaves the tab bar uncovered. Its children are anchored below the title.
Rectangle {
    id: page
    default property alias content: body.data
    property alias tools: toolRow.children
    property string title: Strings.get("course")
    property string emoji: "🎓"

    anchors { fill: parent; bottomMargin: Theme.tabBarHeight }
    color: Theme.paper

    data: [
        TouchShield {},
        Item {
            id: body
            anchors { fill: parent; topMargin: header.height }
            // A field low on the page rises clear of the keyboard, under the header, which is drawn over it.
            transform: InputFieldAlwaysShow { anchorObj: body }
        },
        Rectangle {
            id: header
            width: page.width
            height: Theme.barHeight + Theme.gapSmall
            gradient: Gradient {
                GradientStop { position: 0; color: Theme.sky }
                GradientStop { position: 1; color: Theme.paper }
            }
            // What the keyboard lifts under the header takes no touch through it.
            TouchShield {}

            RowLayout {
                anchors { fill: parent; leftMargin: Theme.margin; rightMargin: Theme.margin }
                spacing: Theme.gapSmall

                Emoji { text: page.emoji; size: Theme.textLarge }
                FitLabel {
                    objectName: "t_Title"
                    Layout.fillWidth: true
                    text: page.title
                    size: Theme.textLarge
                    strong: true
                    Accessible.role: Accessible.Heading
                }
                Row { id: toolRow }
            }
        }
    ]

    // A spare popup, made ahead, comes in as it is opened.
    NumberAnimation on opacity { running: !((page.parent as PopupFrame)?.base.spare ?? false); from: 0; to: 1; duration: Theme.quick }
}
