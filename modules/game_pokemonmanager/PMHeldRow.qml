import QtQuick
import Velmo

PMCard {
    id: root

    height: 48

    PMFrame {
        objectName: "itemSlotBackground"
        x: 9
        y: 5
        border.color: equip.enabled ? root.accent : Theme.faintLine

        ItemView { objectName: "itemSlot"; anchors.fill: parent; anchors.margins: 3 }
    }

    PMText { objectName: "itemName"; x: 56; y: 8; width: count.x - x - Theme.small }
    Caption { objectName: "itemType"; x: 56; y: 27; font.pixelSize: 9 }
    PMText { id: count; objectName: "itemCount"; x: equip.x - width - Theme.gap; y: 8; color: Theme.text }
    PMButton { id: equip; objectName: "equipButton"; x: root.width - 78; y: 11; width: 70; height: 26; text: "EQUIPAR" }
}
