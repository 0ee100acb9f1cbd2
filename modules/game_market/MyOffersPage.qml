import QtQuick
import QtQuick.Layouts
import Velmo

// The player's own open offers, which can be cancelled.
ColumnLayout {
    spacing: Theme.gap

    TabBar {
        objectName: "offersTabBar"
        Layout.fillWidth: true

        Tab { objectName: "currentOffersTab"; text: tr("Current Offers") }
        Tab { objectName: "offerHistoryTab"; text: tr("Offer History") }
    }

    ColumnLayout {
        objectName: "currentOffersPage"
        Layout.fillWidth: true
        Layout.fillHeight: true
        spacing: Theme.gap

        RowLayout {
            Layout.fillWidth: true
            Caption { text: "MINHAS OFERTAS DE VENDA"; Layout.fillWidth: true }
            Button { objectName: "sellCancelButton"; text: "Cancelar oferta"; enabled: false; implicitHeight: 26 }
        }
        OfferTable { objectName: "mySellingTable"; Layout.fillWidth: true; Layout.fillHeight: true; emptyText: "Voce nao tem ofertas de venda." }

        RowLayout {
            Layout.fillWidth: true
            Caption { text: "MINHAS OFERTAS DE COMPRA"; Layout.fillWidth: true }
            Button { objectName: "buyCancelButton"; text: "Cancelar oferta"; enabled: false; implicitHeight: 26 }
        }
        OfferTable { objectName: "myBuyingTable"; Layout.fillWidth: true; Layout.fillHeight: true; emptyText: "Voce nao tem ofertas de compra." }
    }

    Well {
        objectName: "offerHistoryPage"
        Layout.fillWidth: true
        Layout.fillHeight: true
        visible: false

        EmptyNotice { text: "Nenhuma oferta no historico." }
    }
}
