import QtQuick
import Velmo

Panel {
    id: root
    height: 52

    ItemView { objectName: "item"; x: 8; y: 6; width: 40; height: 40 }
    Heading { objectName: "title"; x: 58; y: 8; width: price.x - x }
    Label { objectName: "detail"; x: 58; y: 28; width: price.x - x; color: Theme.quiet; font.pixelSize: Theme.fontSmall }

    Label {
        id: price
        objectName: "price"
        x: root.width - 300
        width: 124
        height: root.height
        color: Theme.gold
        font.weight: Font.DemiBold
        horizontalAlignment: Text.AlignRight
    }

    TextField { objectName: "quantity"; x: root.width - 164; y: 12; width: 56; Ui.tooltip: "Quantidade" }
    Button { objectName: "buyButton"; x: root.width - 102; y: 12; width: 92; primary: true }
}
