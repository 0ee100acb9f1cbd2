import QtQuick
import Velmo

// Sized to its tiles, in rows of four; past six rows it scrolls.
MainWindow {
    id: root
    objectName: "addonWindow"

    property int rowsInView: 0
    property bool empty: true

    title: "Addons"
    image: "/modules/game_addonsystem/images/addon"
    implicitWidth: Math.max(tiles.width, 4 * 68 - 4) + 2 * padding
    implicitHeight: 40 + 2 * padding + hint.height + Theme.gap + (empty ? 64 : 64 + 68 * (rowsInView - 1))
    minimumBodyHeight: hint.height + Theme.gap + Math.max(tiles.height, 64)

    Item {
        anchors.fill: parent

        Label {
            id: hint
            objectName: "hintLabel"
            width: parent.width
            text: root.empty ? "Este pokemon nao tem addons." : "Escolha um visual."
            elide: Text.ElideRight
            color: Theme.quiet
            horizontalAlignment: Text.AlignHCenter
        }

        Item {
            id: tiles
            objectName: "tiles"
            anchors.horizontalCenter: parent.horizontalCenter
            y: hint.height + Theme.gap
        }
    }
}
