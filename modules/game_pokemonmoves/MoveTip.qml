import QtQuick
import Velmo

// Stands over its slot, or under it at the top of the screen.
Rectangle {
    objectName: "moveTip"

    property rect slot

    x: Math.max(2, Math.min(Math.floor(slot.x + (slot.width - width) / 2), parent.width - width - 2))
    y: slot.y >= height + 8 ? slot.y - height - 8 : slot.y + slot.height + 8
    width: Math.ceil(Math.max(name.width, info.width)) + 12
    height: name.height + info.height + 10
    radius: Theme.small
    color: Theme.well
    border.color: Theme.line

    Label {
        id: name
        objectName: "tipName"
        x: 6
        y: 4
        color: Theme.gold
        font.weight: Font.DemiBold
    }

    Label {
        id: info
        objectName: "tipInfo"
        x: 6
        y: name.height + 5
        font.pixelSize: Theme.fontSmall
    }
}
