import QtQuick
import Velmo

// It is disabled while its recipe is locked.
Card {
    id: root

    property color rarity
    property bool ready: false

    width: 140
    height: 150
    Ui.cursor: Qt.PointingHandCursor

    Rectangle { objectName: "rarityStrip"; x: 6; width: root.width - 12; height: 3; color: root.rarity }

    Label {
        objectName: "productTitle"
        x: 4
        y: 10
        width: root.width - 8
        color: root.rarity
        font.weight: Font.Bold
        horizontalAlignment: Text.AlignHCenter
    }

    Well {
        objectName: "productSlot"
        x: Math.round((root.width - width) / 2)
        y: 31
        width: 68
        height: 68
        border.color: root.ready ? Theme.readyLine : root.enabled ? Theme.frame : Theme.faintLine

        ProfessionItem { objectName: "product"; pictureSuffix: "Image"; x: 6; y: 6; width: 56; opacity: root.enabled ? 1 : 0.3 }
        Badge { objectName: "productLock"; anchors.centerIn: parent; visible: !root.enabled; color: Qt.darker(Theme.failure, 1.6) }
    }

    Label { objectName: "productAmount"; y: 104; width: root.width; horizontalAlignment: Text.AlignHCenter }
    Caption { objectName: "productLevel"; x: 10; y: 125; color: root.enabled ? Theme.highlight : Theme.warning }
    Caption { objectName: "productExp"; x: root.width - width - 10; y: 125 }

    Rectangle {
        objectName: "statusBar"
        x: 10
        y: 141
        width: root.width - 20
        height: 3
        color: root.ready ? Theme.ready : root.enabled ? Theme.warning : "#3A2430"
    }
}
