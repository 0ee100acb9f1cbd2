import QtQuick
import Velmo

// One of the two places of the gear: a caption, a large slot and what it holds.
Panel {
    id: root

    property alias slotId: slot.objectName
    property alias placeholder: slot.image
    property alias virtualSlot: slot.virtual

    implicitWidth: 200
    implicitHeight: 150

    Label { objectName: "boxTitle"; x: 10; y: 8; width: root.width - 20; color: Theme.gold; font.weight: Font.Bold; horizontalAlignment: Text.AlignHCenter }
    ItemSlot { id: slot; x: Math.round((root.width - width) / 2); y: 32; implicitWidth: 72 }
    Label { objectName: "boxInfo"; x: 8; y: 114; width: root.width - 16; horizontalAlignment: Text.AlignHCenter; font.weight: Font.DemiBold }
}
