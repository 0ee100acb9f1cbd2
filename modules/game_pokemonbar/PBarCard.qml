import QtQuick
import Velmo

Floater {
    id: root

    property bool inUse: false
    property bool fainted: false
    // -1 while the health is not known.
    property int percent: -1

    readonly property var bar: parent ? parent.bar : null
    readonly property string mode: bar ? bar.mode : "full"
    readonly property bool full: mode === "full"

    width: bar ? bar.cardWidth : 0
    height: 54
    plate: Ui.hovered ? Theme.raised : Theme.glass
    border.color: inUse ? "#2f6b3a" : fainted ? "#5a1f1f" : "#1d3557"
    Ui.cursor: Qt.PointingHandCursor
    // A finger moves the bar by any card.
    Ui.moves: bar && bar.phone && !bar.locked ? bar : null

    Rectangle {
        objectName: "stripe"
        x: 2
        y: 6
        width: 3
        height: parent.height - 12
        radius: 1
        color: root.inUse ? Theme.success : root.fainted ? Theme.failure : "#1d3557"
    }

    Item {
        x: root.full ? 10 : 8
        y: root.mode === "compact" ? 4 : (root.height - height) / 2
        width: root.full ? 44 : 40
        height: width
        opacity: root.fainted ? 0.35 : 1

        Portrait {
            objectName: "portrait"
            anchors.fill: parent
        }

        CreatureView {
            objectName: "creature"
            anchors.fill: parent
        }
    }

    OutlinedLabel {
        objectName: "slotLabel"
        x: 7
        y: 2
        color: Theme.quiet
        font.pixelSize: 9
    }

    GenderMark {
        objectName: "genderIcon"
        x: root.full ? name.x + Math.ceil(name.contentWidth) + 2 : root.width - width - 3
        y: root.full ? 7 : 3
        width: 10
        height: 10
    }

    Item {
        anchors.fill: parent
        visible: root.full

        Label {
            id: name
            objectName: "nameLabel"
            x: 58
            y: 4
            width: level.x - x - 13
            height: 15
            color: "white"
            font.weight: Font.DemiBold
            fontSizeMode: Text.HorizontalFit
            minimumPixelSize: 9
        }

        Label {
            id: level
            objectName: "levelLabel"
            x: 178 - width
            y: 5
            color: Theme.gold
            font.pixelSize: Theme.fontTiny
            font.weight: Font.DemiBold
        }

        Label {
            objectName: "typeLabel"
            x: 58
            y: 19
            width: 120
            font.pixelSize: Theme.fontTiny
        }

        Label {
            id: status
            objectName: "statusLabel"
            x: 58
            y: 32
            text: root.inUse ? "EM USO" : root.fainted ? "DESMAIADO" : ""
            color: root.inUse ? Theme.success : Theme.failure
            font.pixelSize: 9
            font.weight: Font.Bold
        }

        Item {
            x: 58
            y: 33
            visible: status.text === ""

            StarRow {
                objectName: "starsBox"
                small: true
            }
        }
    }

    PokemonHpBar {
        objectName: "hpBg"
        x: root.full ? 58 : 6
        y: 44
        width: root.full ? 120 : 42
        visible: root.percent >= 0 && root.mode !== "photo"
        percent: Math.max(0, root.percent)
    }

    ItemSlot {
        objectName: "reviveButton"
        x: root.width - width - (root.full ? 6 : 3)
        y: 19
        width: 24
        height: 24
        virtual: true
        Ui.cursor: Qt.PointingHandCursor
    }
}
