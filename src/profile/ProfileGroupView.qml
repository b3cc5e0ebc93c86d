import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Profile

RowLayout {
    id: view
    required property ProfileGroup control
    property bool levelShown: true

    spacing: Theme.radiusSmall

    PortraitView {
        implicitHeight: Theme.touch
        control: view.control.portrait
    }
    Badge {
        objectName: "sp_Level"
        visible: view.levelShown
        text: view.control.level
        color: ColorManager.Multiply(ColorManager.GetLevelColor(view.control.level), 1)
    }
    ColumnLayout {
        spacing: 0

        FitLabel {
            objectName: "tmp_Nickname"
            Layout.fillWidth: true
            text: view.control.nickname
            strong: true
        }
        FitLabel {
            objectName: "tmp_Group"
            Layout.fillWidth: true
            visible: text !== ""
            text: view.control.group
            size: Theme.textTiny
            color: Theme.muted
        }
    }
}
