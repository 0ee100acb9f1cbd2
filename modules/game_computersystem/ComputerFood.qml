import QtQuick
import Velmo

// One food for sale: its picture and name, the quantity with its arrows, and the purchase.
Panel {
    id: root

    implicitWidth: 540
    implicitHeight: 56

    Picture { objectName: "picture"; x: 8; y: 6; width: 44; height: 44 }
    Label { objectName: "name"; x: 62; y: 8; width: quantity.x - x - 70; font.weight: Font.DemiBold; elide: Text.ElideRight }
    Label { objectName: "description"; x: 62; y: 28; width: down.x - x - 8; color: Theme.quiet; font.pixelSize: Theme.fontSmall; elide: Text.ElideRight }

    TurnedButton { id: down; objectName: "down"; x: quantity.x - width - 4; y: 14; turn: 90; text: "Menos" }
    Well {
        x: quantity.x
        y: 14
        width: quantity.width
        height: 28
        radius: Theme.small
    }
    Label {
        id: quantity
        objectName: "quantity"
        x: buy.x - width - 40
        y: 14
        width: 64
        height: 28
        horizontalAlignment: Text.AlignHCenter
        verticalAlignment: Text.AlignVCenter
        font.weight: Font.DemiBold
        elide: Text.ElideLeft
    }
    TurnedButton { objectName: "up"; x: quantity.x + quantity.width + 4; y: 14; turn: -90; text: "Mais" }
    Button { id: buy; objectName: "buy"; x: root.width - width - 8; y: 14; width: 84; text: "BUY"; primary: true }
}
