import QtQuick
import Velmo

MiniWindow {
    objectName: "inventoryWindow"
    title: tr("Inventory")
    image: "/game_inventory/images/BackSlot"
    resizable: false
    contentHeight: 60

    component Slot: ItemSlot {
        // Names the picture that the slot shows while it is empty.
        property string style

        implicitWidth: 29
        image: "/game_inventory/images/" + style
    }

    Grid {
        objectName: "contentsPanel"
        columns: 6
        spacing: Theme.tiny

        Slot { objectName: "slot1"; style: "HeadSlot" }
        Slot { objectName: "slot2"; style: "NeckSlot" }
        Slot { objectName: "slot3"; style: "BackSlot" }
        Slot { objectName: "slot4"; style: "BodySlot" }
        Slot { objectName: "slot5"; style: "RightSlot" }
        Slot { objectName: "slot6"; style: "LeftSlot" }
        Slot { objectName: "slot7"; style: "LegSlot" }
        Slot { objectName: "slot8"; style: "FeetSlot" }
        Slot { objectName: "slot9"; style: "FingerSlot" }
        Slot { objectName: "slot10"; style: "AmmoSlot" }
        Slot { objectName: "slot11"; style: "OrderSlot" }
        Slot { objectName: "slot12"; style: "InfoSlot" }
    }
}
