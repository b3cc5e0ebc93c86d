pragma ComponentBehavior: Bound
import QtQuick
import Lumora.Ui
import Lumora.Avatar
import Lumora.Content

// Draws a figure in its animator's pose. All sprites share a canvas of 240 by 360, with the soles at 350.
Item {
    id: root

    property AvatarFigure figure
    property bool mirrored: false

    readonly property AvatarAnimator animator: figure?.animator ?? null
    readonly property var pieces: figure?.pieces ?? ({})
    // The pose, each channel a property of its own, so that only what a channel moves follows its change.
    readonly property real lift: animator?.lift ?? 0
    readonly property real shift: animator?.shift ?? 0
    readonly property real lean: animator?.lean ?? 0
    readonly property real squash: animator?.squash ?? 0
    readonly property real tilt: animator?.tilt ?? 0
    readonly property real rightArm: animator?.rightArm ?? 0
    readonly property real leftArm: animator?.leftArm ?? 0
    readonly property real rightLeg: animator?.rightLeg ?? 0
    readonly property real leftLeg: animator?.leftLeg ?? 0
    readonly property real talk: animator?.talk ?? 0
    readonly property real blink: animator?.blink ?? 0
    readonly property real size: height / 360 * (figure?.localScale.y ?? 100) / 100
    readonly property bool facesRight: ((figure?.localScale.x ?? 1) < 0) !== mirrored
    // In coarse steps, so that figures share their pictures and a zoom does not paint new ones all the time; at the
    // screen's own pixels, so that a phone's sharper screen shows them sharp.
    readonly property real density: {
        const pixels = size * Theme.pixelScale
        return pixels > 0 ? Math.pow(Math.SQRT2, Math.ceil(2 * Math.log2(pixels * 1.1))) : 0
    }
    // Beaks and machines have no mouth to move.
    readonly property bool hasMouth: piece("mouth") !== ""

    function piece(name: string): string {
        return root.pieces[name] ?? ""
    }

    function expression(folder: string, label: string, own: string): string {
        return label ? `${folder}/${label}~ffffff` : root.piece(own)
    }

    // A new look is shown whole, once each of its pieces has been painted.
    PictureGroup { id: look }

    component Piece: AvatarPiece {
        property string name

        layers: root.piece(name)
        density: root.density
        group: look
    }

    // The right limbs are drawn on the left of the canvas; the left ones are their mirror images.
    component Limb: Piece {
        id: limb

        required property point joint
        property bool isLeft: false
        property real angle: 0

        transform: [
            Rotation {
                origin: Qt.vector3d(limb.joint.x - limb.x, limb.joint.y - limb.y, 0)
                angle: limb.angle
            },
            Scale {
                origin.x: 120 - limb.x
                xScale: limb.isLeft ? -1 : 1
            }
        ]
    }

    visible: figure !== null

    Sight { id: sight; item: root }
    AvatarWatcher { animator: sight.lively ? root.animator : null }

    Item {
        x: root.width / 2 - 120
        y: root.height - 354
        width: 240
        height: 360
        transform: Scale {
            origin: Qt.vector3d(120, 354, 0)
            xScale: root.facesRight ? -root.size : root.size
            yScale: root.size
        }

        Piece {
            area: Qt.rect(50, 336, 140, 24)
            layers: root.figure ? "Skin/Shadow~000000" : ""
            scale: 1 - root.lift / 200
        }

        Repeater {
            model: root.figure?.effect ? 1 : 0

            AvatarPlusEffect {
                path: root.figure?.effect ?? ""
                density: root.density
            }
        }

        Item {
            x: -root.shift
            y: -root.lift
            transform: [
                Scale {
                    origin: Qt.vector3d(120, 350, 0)
                    xScale: 1 + root.squash / 150
                    yScale: 1 - root.squash / 100
                },
                Rotation {
                    origin: Qt.vector3d(120, 340, 0)
                    angle: -root.lean
                }
            ]

            Repeater {
                model: root.figure?.auras ?? []

                Piece {
                    required property string modelData

                    area: Qt.rect(0, 0, 240, 360)
                    layers: `Effects/${modelData}Aura~ffd76a`
                    z: modelData === "Medal" ? 1 : 0
                }
            }
            Piece {
                name: "tail"
                area: Qt.rect(130, 190, 110, 140)
            }
            Piece {
                name: "hairBack"
                area: Qt.rect(0, 20, 240, 250)
                transform: Rotation {
                    origin: Qt.vector3d(120, 170, 0)
                    angle: head.rotation
                }
            }
            Limb {
                name: "leftLeg"
                area: Qt.rect(60, 264, 72, 92)
                joint: Qt.point(102, 280)
                isLeft: true
                angle: -root.leftLeg
            }
            Limb {
                name: "rightLeg"
                area: Qt.rect(60, 264, 72, 92)
                joint: Qt.point(102, 280)
                angle: root.rightLeg
            }
            Piece {
                name: "body"
                area: Qt.rect(52, 176, 136, 160)
            }

            // Its box is centred on the neck, so that it turns there.
            Item {
                id: head

                width: 240
                height: 380
                rotation: -root.tilt

                Piece {
                    name: "head"
                    area: Qt.rect(16, 0, 208, 208)
                }
                Piece {
                    area: Qt.rect(56, 100, 120, 64)
                    layers: root.expression("Face", root.blink > 0.5 ? "Closed" : root.animator?.eyes ?? "",
                                            "eyes")
                }
                Piece {
                    area: Qt.rect(92, 152, 48, 36)
                    layers: !root.hasMouth ? "" : root.expression(
                        "Mouth", root.talk > 0.5 ? "Open" : root.animator?.mouth ?? "", "mouth")
                }
                Piece {
                    name: "hair"
                    area: Qt.rect(16, 0, 208, 240)
                }
                Piece {
                    area: Qt.rect(60, 56, 80, 40)
                    layers: root.figure?.hairGlare && !root.piece("hair").includes("Cap") ? "Skin/Highlight~ffffff" : ""
                }
            }

            Limb {
                name: "leftArm"
                area: Qt.rect(4, 192, 104, 100)
                joint: Qt.point(84, 211)
                isLeft: true
                angle: 17 + root.leftArm
            }
            Limb {
                name: "rightArm"
                area: Qt.rect(60, 192, 48, 100)
                joint: Qt.point(84, 211)
                angle: 17 + root.rightArm
            }
        }
    }
}
