import QtQuick
import QtQuick3D
import Lumora.Ui
import Lumora.Avatar

// A plain 3D figure with the bones that items hang on. Only this file needs Qt Quick 3D, and a graphics backend.
Item {
    id: root

    required property AvatarModel control

    // A shape in one texture.
    component Solid: Model {
        id: solid

        property url texture

        source: "#Sphere"
        materials: DefaultMaterial {
            diffuseMap: Texture {
                source: solid.texture
                generateMipmaps: true
                mipFilter: Texture.Linear
                tilingModeHorizontal: Texture.ClampToEdge
                tilingModeVertical: Texture.ClampToEdge
            }
        }
    }

    // Where an accessory hangs: its children are its shape, and its aura glows around them.
    component Mount: Node {
        id: mount

        default property alias shape: holder.data
        required property string accessory
        required property var items
        readonly property var item: items.find(each => each.name === accessory)
        readonly property var aura: items.find(each => each.name === accessory + "Aura")
        readonly property url texture: item?.texture ?? ""

        data: [
            Node {
                id: holder
                objectName: mount.accessory
                visible: mount.item !== undefined
            },
            Solid {
                readonly property real size: 0.9 * (mount.aura?.particleScale ?? 1)

                objectName: mount.accessory + "Aura"
                visible: mount.aura !== undefined
                texture: mount.aura?.texture ?? ""
                scale: Qt.vector3d(size, size, size)
                opacity: 0.35
            }
        ]
    }

    width: 240
    height: 360
    visible: control.shown

    AvatarPlusEffect {
        width: 240
        height: 360
        transformOrigin: Item.TopLeft
        scale: root.height / height
        visible: path !== ""
        path: root.control.effect
        density: visible ? scale : 0
    }

    View3D {
        anchors.fill: parent

        PerspectiveCamera { position: Qt.vector3d(0, 170, 650); fieldOfView: 33 }
        DirectionalLight { eulerRotation: Qt.vector3d(-25, -25, 0); ambientColor: Theme.muted }

        Node {
            objectName: "Avatar"

            Node {
                objectName: "Bip001"

                Node {
                    objectName: "Bip001 Pelvis"
                    y: 75

                    Solid { x: -22; y: -30; scale: Qt.vector3d(0.34, 0.9, 0.34); texture: root.control.texture }
                    Solid { x: 22; y: -30; scale: Qt.vector3d(0.34, 0.9, 0.34); texture: root.control.texture }

                    Node {
                        objectName: "Bip001 Spine"
                        y: 35

                        Solid { scale: Qt.vector3d(0.95, 1.2, 0.75); texture: root.control.texture }
                        Solid { x: -55; scale: Qt.vector3d(0.26, 0.8, 0.26); texture: root.control.texture }

                        Node {
                            objectName: "Bip001 Neck"
                            y: 50

                            Mount {
                                id: medal
                                accessory: "Medal"
                                items: root.control.items
                                position: Qt.vector3d(0, -35, 40)

                                Solid { scale: Qt.vector3d(0.3, 0.3, 0.1); texture: medal.texture }
                            }
                            Node {
                                objectName: "Bip001 Head"
                                y: 55

                                Solid { scale: Qt.vector3d(1.35, 1.2, 1.2); texture: root.control.texture }
                                Repeater3D {
                                    model: [-24, 24]

                                    Model {
                                        required property int modelData

                                        source: "#Sphere"
                                        position: Qt.vector3d(modelData, 0, 54)
                                        scale: Qt.vector3d(0.14, 0.2, 0.1)
                                        materials: DefaultMaterial { diffuseColor: Theme.ink }
                                    }
                                }
                                Mount {
                                    id: crown
                                    accessory: "Crown"
                                    items: root.control.items
                                    y: 68

                                    Solid {
                                        source: "#Cylinder"
                                        scale: Qt.vector3d(0.55, 0.3, 0.55)
                                        texture: crown.texture
                                    }
                                }
                            }
                            Node {
                                objectName: "Bip001 L Clavicle"
                                position: Qt.vector3d(30, -12, 0)

                                Node {
                                    objectName: "Bip001 L UpperArm"
                                    x: 25

                                    Solid { y: -38; scale: Qt.vector3d(0.26, 0.8, 0.26); texture: root.control.texture }
                                    Node {
                                        objectName: "Bip001 L Forearm"
                                        y: -38

                                        Node {
                                            objectName: "Bip001 L Hand"
                                            y: -34

                                            Mount {
                                                id: sword
                                                accessory: "Sword"
                                                items: root.control.items
                                                position: Qt.vector3d(18, 35, 20)
                                                eulerRotation.z: -20

                                                Solid { scale: Qt.vector3d(0.14, 1.1, 0.05); texture: sword.texture }
                                            }
                                        }
                                    }
                                }
                            }
                        }
                    }
                }
            }
        }
    }
}
