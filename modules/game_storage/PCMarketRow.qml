import QtQuick
import Velmo

// An offer, or a hit of the search.
Card {
    id: root
    objectName: "marketRow"

    property alias title: title.text
    property alias info: info.text
    property alias infoColor: info.color
    property alias price: price.text
    property alias priceColor: price.color
    property bool locked: false

    implicitHeight: 50
    border.color: locked ? "#8a6d00" : Theme.faintLine

    PCGoods { x: 6; y: 4 }
    Label { id: title; x: 56; y: 8; width: price.x - x - Theme.gap; color: "white"; font.weight: Font.DemiBold }
    Label { id: info; objectName: "info"; x: 56; y: 27; width: button.x - x - Theme.gap; color: Theme.quiet; font.pixelSize: Theme.fontSmall }
    Label { id: price; x: button.x - width - Theme.padding; y: root.width < 600 ? 8 : 17; color: Theme.gold; font.weight: Font.DemiBold }
    Button { id: button; objectName: "actionButton"; x: root.width - width - 10; y: 11; width: 88; text: "Retirar" }
}
