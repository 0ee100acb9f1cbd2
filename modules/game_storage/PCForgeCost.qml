import QtQuick
import Velmo

Card {
    id: root
    objectName: "forgeCost"

    property alias itemId: item.itemId
    property alias price: price.text
    property alias balance: balance.text

    width: Math.floor((parent.width + parent.spacing) / parent.columns) - parent.spacing
    height: 40

    ItemView { id: item; x: 5; y: 8; width: 24; height: 24 }
    Label {
        id: price
        x: root.itemId ? 33 : Theme.gap
        y: 5
        width: root.width - x - 2
        color: root.enabled ? "white" : Theme.hint
        font.pixelSize: Theme.fontSmall
        font.weight: Font.DemiBold
    }
    Label { id: balance; x: price.x; y: 21; width: price.width; color: root.enabled ? Theme.success : Theme.failure; font.pixelSize: Theme.fontTiny }
}
