import QtQuick
import QtQuick.Layouts
import Velmo

MainWindow {
    objectName: "marketWindow"
    title: "Mercado"
    image: "/modules/game_market/images/market"
    implicitWidth: 980
    implicitHeight: 586
    // Its tables keep their columns: on a small screen the window is drawn smaller before it scrolls sideways.
    minimumScale: 0.8
    titleItems: [
        Label { objectName: "balanceLabel"; color: "#bbbbbb"; font.weight: Font.DemiBold }
    ]

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap

            TabBar {
                objectName: "mainTabBar"
                Layout.fillWidth: true

                Tab { objectName: "marketOffersTab"; text: tr("Market Offers") }
                Tab { objectName: "myOffersTab"; text: tr("My Offers") }
            }

            Button { objectName: "closeMarketButton"; text: "Fechar" }
        }

        MarketOffersPage { objectName: "marketOffersPage"; Layout.fillWidth: true; Layout.fillHeight: true }
        MyOffersPage { objectName: "myOffersPage"; Layout.fillWidth: true; Layout.fillHeight: true; visible: false }
    }
}
