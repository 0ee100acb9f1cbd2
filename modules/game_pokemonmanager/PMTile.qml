import QtQuick
import Velmo

PMCard {
    id: root

    property alias label: label.text
    property string icon
    property bool active: false

    height: 64
    accent: active ? Theme.ready : Theme.idle
    color: Ui.hovered ? Theme.raised : "#102138"
    Ui.cursor: Qt.PointingHandCursor

    PMFrame {
        x: 10
        y: 14
        width: 36

        ItemView { id: item; objectName: "tileItem"; anchors.fill: parent; anchors.margins: 2; visible: false }
        Picture { objectName: "tileIcon"; anchors.fill: parent; anchors.margins: 8; visible: !item.visible; image: "/game_pokemonmanager/menu/icons/" + root.icon }
    }

    Caption { id: label; objectName: "tileLabel"; x: 52; y: 9 }
    PMText { objectName: "tileValue"; x: 52; y: 24; width: root.width - 54; color: root.active ? "white" : Theme.muted }
    Caption { objectName: "tileHint"; x: 52; y: 42; width: root.width - 54; color: Theme.hint; font.pixelSize: 9 }
}
