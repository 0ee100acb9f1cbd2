import QtQuick
import Velmo

// What the cards of all three modes share; each mode lays the parts out.
Card {
    id: root

    default property alias extras: content.data
    readonly property alias slotLabel: slotLabel
    readonly property alias figure: figure
    readonly property alias nameLabel: nameLabel
    readonly property alias levelLabel: levelLabel
    readonly property alias hpBar: hpBar
    readonly property alias statusLabel: statusLabel
    readonly property alias ball: ball

    property int slot
    property bool filled: false
    property bool inUse: false
    property bool fainted: false

    color: !filled ? Theme.well : Ui.isOn || Ui.hovered ? Theme.raised : Theme.panel
    border.color: Ui.isOn ? Theme.gold : inUse ? "#3fae5f" : fainted ? "#9a3030" : "#1d3557"
    border.width: Ui.isOn ? 2 : 1

    children: [
        Label {
            objectName: "emptyLabel"
            anchors.centerIn: parent
            text: root.filled ? "" : "Vazio"
            color: Theme.hint
        },
        Item {
            id: content
            anchors.fill: parent
            visible: root.filled

            Item {
                id: figure
                height: width

                Portrait {
                    objectName: "portrait"
                    anchors.fill: parent
                }

                CreatureView {
                    objectName: "creature"
                    anchors.fill: parent
                    opacity: root.fainted ? 0.4 : 1
                }
            }

            Label {
                id: nameLabel
                objectName: "nameLabel"
                color: "white"
                font.weight: Font.DemiBold
                fontSizeMode: Text.HorizontalFit
                minimumPixelSize: 9
            }

            Label {
                id: levelLabel
                objectName: "levelLabel"
                color: Theme.quiet
                font.pixelSize: Theme.fontTiny
            }

            Label {
                id: statusLabel
                objectName: "statusLabel"
                text: root.inUse ? "EM USO" : root.fainted ? "DESMAIADO" : ""
                color: root.inUse ? Theme.success : Theme.failure
                font.pixelSize: 9
                font.weight: Font.Bold
            }

            PokemonHpBar {
                id: hpBar
                objectName: "hpBar"
            }

            // It is on while it holds the real ball.
            ItemSlot {
                id: ball
                objectName: "ballSlot"
                height: width
                border.color: Ui.isOn ? Theme.gold : "#4a5f7a"
            }
        },
        Caption {
            id: slotLabel
            objectName: "slotLabel"
            x: 5
            y: 3
            text: root.slot
            color: Theme.hint
        }
    ]
}
