pragma ComponentBehavior: Bound
import QtQuick
import QtQuick.Layouts
import Lumora.Ui
import Lumora.Speech

FoldingPanel {
    id: view

    required property ChallengeOptionUI control
    // A unit's conversation has one difficulty only.
    property bool rolesOnly

    component Caption: Label {
        size: Theme.textSmall
        color: Theme.muted
    }
    component Choice: Chip {
        id: choice
        property bool locked

        Layout.fillWidth: true
        Layout.preferredWidth: 1
        contentItem.visible: !locked

        Icon { objectName: "go_Lock"; anchors.centerIn: parent; visible: choice.locked; text: "lock"; size: 52 }
    }

    heading: Strings.get(rolesOnly ? "ui_text_challenge_select_role" : "conversation_difficulty")

    RowLayout {
        visible: !view.rolesOnly
        spacing: Theme.gapSmall

        Repeater {
            model: 3

            Choice {
                required property int index

                objectName: "tg_Difficulty" + index
                text: Strings.get("4015", index + 1)
                locked: index > view.control.maxDifficulty
                enabled: !locked
                selected: index === view.control.difficulty
                onClicked: view.control.OnToggleDifficulty(index)
            }
        }
    }
    RowLayout {
        visible: !view.rolesOnly

        Caption { Layout.fillWidth: true; text: Strings.get("ui_text_challenge_nativespeaker_speed") }
        Label {
            objectName: "t_Speed"
            text: Strings.get(view.control.fast ? "ui_text_challenge_fast_speed" : "ui_text_challenge_normal_speed")
            size: Theme.textSmall
            strong: true
        }
    }
    Caption { visible: !view.rolesOnly; text: Strings.get("ui_text_challenge_select_role") }
    RowLayout {
        spacing: Theme.gapSmall

        Repeater {
            model: [true, false]

            Choice {
                id: role
                required property bool modelData

                objectName: modelData ? "tg_UserRole" : "tg_NpcRole"
                text: modelData ? view.control.userRoleName : view.control.npcRoleName
                locked: !modelData && view.control.otherRoleLocked
                selected: modelData === view.control.userRole
                onClicked: view.control.OnToggleRole(modelData)

                RolePortrait {
                    x: 8
                    anchors.verticalCenter: parent.verticalCenter
                    implicitWidth: 80
                    picture: role.modelData ? view.control.userPortrait : view.control.npcPortrait
                }
            }
        }
    }
}
