import QtQuick
import QtQuick.Layouts
import Velmo

// The sell offers, to buy from, over the buy offers, to sell to.
ColumnLayout {
    spacing: Theme.gap

    RowLayout {
        Layout.fillWidth: true
        Caption { text: "OFERTAS DE VENDA"; Layout.fillWidth: true }
        Button { objectName: "buyButton"; text: "Comprar"; primary: true; enabled: false; implicitHeight: 26 }
    }
    OfferTable { objectName: "sellingTable"; Layout.fillWidth: true; Layout.fillHeight: true; emptyText: "Ninguem vende este item." }

    RowLayout {
        Layout.fillWidth: true
        Caption { text: "OFERTAS DE COMPRA"; Layout.fillWidth: true }
        Button { objectName: "sellButton"; text: "Vender"; primary: true; enabled: false; implicitHeight: 26 }
    }
    OfferTable { objectName: "buyingTable"; Layout.fillWidth: true; Layout.fillHeight: true; emptyText: "Ninguem compra este item." }
}
