import QtQuick
import Velmo

PMCard {
    id: root

    property bool locked: false
    property bool free: false

    width: Math.floor((parent.width - 2 * parent.spacing) / 3)
    height: 146
    color: locked ? "#0a1524" : "#0c1828"

    PMText { objectName: "slotNumber"; x: 12; y: 7; color: root.locked ? Theme.muted : Theme.gold }
    Caption { objectName: "stateTag"; x: root.width - width - 12; y: 8 }
    Column { objectName: "choices"; x: 12; y: 26; width: root.width - 24; spacing: Theme.small; visible: root.free }

    Item {
        anchors.fill: parent
        visible: !root.free

        PMFrame {
            objectName: "iconFrame"
            x: 12
            y: 32
            width: 48

            Picture { objectName: "slotBackground"; anchors.fill: parent; anchors.margins: 5; visible: !root.locked && image !== "" }
            Picture { anchors.fill: parent; anchors.margins: 13; visible: root.locked; image: "/game_pokemonmanager/images/lock" }
        }

        PMText { objectName: "state"; x: 68; y: 39; width: root.width - 72 }
        PMText { objectName: "timer"; x: 68; y: 58; width: root.width - 72; font.pixelSize: Theme.fontTiny }
        PMBar { objectName: "progressTrack"; x: 12; y: 90; width: root.width - 24; height: 8; visible: !root.locked }
        PMButton { objectName: "action"; x: 12; y: 108; width: root.width - 24; height: 28 }
    }
}
