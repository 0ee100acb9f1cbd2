import QtQuick
import QtQuick.Layouts
import Velmo

Panel {
    objectName: "sellRow"

    width: parent.width
    height: 44

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.small
        anchors.rightMargin: Theme.gap

        PCGoods {}
        Label { objectName: "name"; Layout.fillWidth: true; font.weight: Font.DemiBold }
        TextField { objectName: "countEdit"; implicitWidth: 64; maximumLength: 15; placeholderText: "Qtd."; Ui.tooltip: "Quantidade" }
        TextField { objectName: "priceEdit"; implicitWidth: 110; maximumLength: 15; placeholderText: "Preco" }
        Button { objectName: "currencyButton"; implicitWidth: 92; Ui.tooltip: "Trocar a moeda" }
        IconButton { objectName: "removeButton"; iconSize: 12; image: "/images/ui/close"; text: "Tirar do carrinho" }
    }
}
