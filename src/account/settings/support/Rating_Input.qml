import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Account

ColumnLayout {
    id: column
    required property RatingItem item

    InputField {
        id: field
        objectName: "i_Feedback"
        Layout.fillWidth: true
        maximumLength: column.item.maxLength
        placeholderText: Strings.get(column.item.placeholderKey)
        onTextChanged: column.item.text = text
    }
    Label {
        objectName: "t_Count"
        Layout.alignment: Qt.AlignRight
        text: Strings.format("{0}/{1}", field.shownText.length, field.maximumLength)
        size: Theme.textTiny
        color: Theme.muted
    }
}
