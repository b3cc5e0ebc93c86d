import QtQuick
import Lumora.Ui

// A RichLabel that tells which of its words was tapped. Words are what lies between blanks.
RichLabel {
    id: label

    signal wordClicked(int wordIndex, int characterIndex)

    // Where a character is drawn, as for pointing a tooltip at it.
    function characterRect(index: int): rect {
        const start = twin.positionToRectangle(index)
        const end = twin.positionToRectangle(Math.min(index + 1, twin.length))
        return Qt.rect(start.x, start.y, end.y === start.y ? end.x - start.x : 0, start.height)
    }

    function characterAt(x: real, y: real): int {
        const cursor = twin.positionAt(x, y)
        const index = x < twin.positionToRectangle(cursor).x ? cursor - 1 : cursor
        const box = characterRect(Math.max(0, index))
        return x >= box.x && x <= box.x + box.width && y >= box.y && y <= box.y + box.height ? index : -1
    }

    // A Text cannot say where its characters are; an unseen editor with the same layout can.
    TextEdit {
        id: twin
        anchors.fill: parent
        visible: false
        readOnly: true
        font: label.font
        textFormat: label.hasTags ? TextEdit.RichText : TextEdit.PlainText
        text: label.text
        wrapMode: label.wrapMode
        horizontalAlignment: label.horizontalAlignment
        verticalAlignment: label.verticalAlignment
    }
    MouseArea {
        anchors.fill: parent
        onClicked: mouse => {
            const index = label.characterAt(mouse.x, mouse.y)
            if (index >= 0 && index < twin.length && twin.getText(index, index + 1) !== " ")
                label.wordClicked(twin.getText(0, index).split(" ").length - 1, index)
        }
    }
}
