import QtQuick
import Velmo

MiniWindow {
    objectName: "inventoryWindow"
    title: tr("Inventory")
    image: "/game_inventory/images/BackSlot"
    resizable: false
    contentHeight: 60

    Grid {
        objectName: "contentsPanel"
        columns: 6
        spacing: Theme.tiny

        InventorySlot { objectName: "slot1"; style: "HeadSlot" }
        InventorySlot { objectName: "slot2"; style: "NeckSlot" }
        InventorySlot { objectName: "slot3"; style: "BackSlot" }
        InventorySlot { objectName: "slot4"; style: "BodySlot" }
        InventorySlot { objectName: "slot5"; style: "RightSlot" }
        InventorySlot { objectName: "slot6"; style: "LeftSlot" }
        InventorySlot { objectName: "slot7"; style: "LegSlot" }
        InventorySlot { objectName: "slot8"; style: "FeetSlot" }
        InventorySlot { objectName: "slot9"; style: "FingerSlot" }
        InventorySlot { objectName: "slot10"; style: "AmmoSlot" }
        InventorySlot { objectName: "slot11"; style: "OrderSlot" }
        InventorySlot { objectName: "slot12"; style: "InfoSlot" }
    }
}
