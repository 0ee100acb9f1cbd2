import QtQuick
import Velmo

Rectangle {
    id: root
    objectName: "pokeSlot"

    property int slot: 0
    property bool filled: false
    property bool dragged: false
    property bool locked: false
    // By the name filter.
    property bool found: false
    property bool dimmed: false
    property string name
    property string level
    property int ball: 0
    property string tag
    property int iv: -1
    property int health: 0

    implicitWidth: 122
    implicitHeight: 98
    radius: Theme.radius
    color: !filled ? Theme.well : Ui.isOn || Ui.hovered ? Theme.raised : Theme.panel
    border.color: !filled ? "#16294a" : Ui.isOn || dragged ? Theme.gold : locked ? "#8a6d00" : found ? "#5fd3ff" : Theme.line
    opacity: filled && dimmed ? 0.3 : 1

    Label { x: 7; y: 4; text: root.slot; color: Theme.hint; font.pixelSize: Theme.fontTiny }
    // An empty slot makes none of this, until it first holds a Pokemon.
    Loader {
        anchors.fill: parent
        visible: root.filled
        active: root.filled || item !== null

        sourceComponent: Item {
            Portrait { objectName: "portrait"; x: (root.width - width) / 2; y: 3; width: 54; height: 54 }
            ItemView { x: 6; y: 20; width: 22; height: 22; itemId: root.ball }
            OutlinedLabel {
                objectName: "tag"
                x: 5
                y: 44
                text: root.tag
                color: text.includes("Tera") ? "#5fe0ff" : Theme.gold
                font.pixelSize: Theme.fontTiny
                font.weight: Font.Bold
            }
            GenderMark { objectName: "gender"; x: root.width - 29; y: 7 }
            Picture { x: root.width - 30; y: 22; width: 12; height: 12; visible: root.locked; image: "/modules/game_storage/icons/lock" }
            StarRow { objectName: "stars"; x: root.width - 15; y: 7; small: true; vertical: true; fromEnd: true }
            Label { x: 4; y: 57; width: root.width - 8; text: root.name; horizontalAlignment: Text.AlignHCenter; font.weight: Font.DemiBold }
            Label {
                x: 4
                y: 72
                width: root.width - 8
                text: root.level
                horizontalAlignment: Text.AlignHCenter
                color: root.iv >= 80 ? Theme.success : Theme.quiet
                font.pixelSize: Theme.fontTiny
            }
            Rectangle {
                x: (root.width - width) / 2
                y: 87
                width: 116
                height: 4
                color: Theme.well

                Rectangle {
                    objectName: "healthFill"
                    width: Math.floor(parent.width * root.health / 100)
                    height: parent.height
                    color: root.health > 50 ? Theme.success : root.health > 20 ? Theme.gold : Theme.failure
                }
            }
        }
    }
}
