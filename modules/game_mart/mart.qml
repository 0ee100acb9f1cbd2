import QtQuick
import QtQuick.Layouts
import Velmo

MainWindow {
    id: root
    objectName: "martWindow"

    titleId: "titleLabel"
    image: "/modules/game_mart/images/shop"
    implicitWidth: 900
    // Two rows of cards and the start of a third, so that a short shop is not left half empty and a long one
    // shows that it scrolls.
    implicitHeight: 480
    minimumBodyWidth: 440
    minimumBodyHeight: 300
    titleItems: [
        Label { objectName: "vipLabel"; font.weight: Font.DemiBold; anchors.verticalCenter: parent.verticalCenter },
        Label { objectName: "balanceLabel"; color: Theme.gold; font.weight: Font.DemiBold; anchors.verticalCenter: parent.verticalCenter }
    ]

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.small

            PageButton { objectName: "tabFree"; text: "Comprar" }
            PageButton { objectName: "tabVip"; text: "VIP" }
            PageButton { objectName: "tabSell"; text: "Vender" }
            Item { Layout.fillWidth: true }
            SearchField { objectName: "searchEdit"; Layout.preferredWidth: 200 }
        }
        Paragraph {
            objectName: "hintLabel"
            Layout.fillWidth: true
            color: Theme.hint
            font.pixelSize: Theme.fontSmall
        }
        Well {
            Layout.fillWidth: true
            Layout.fillHeight: true

            List {
                objectName: "list"
                anchors.fill: parent
                anchors.margins: Theme.small
                grid: true
                spacing: Theme.small
                emptyText: "Nada para mostrar aqui."
                row: MartCard {}
            }
        }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap

            Button { objectName: "ownedButton" }
            ItemView { objectName: "bagIcon"; Layout.preferredWidth: 24; Layout.preferredHeight: 24 }
            Button { objectName: "bagButton"; Layout.minimumWidth: implicitWidth + Theme.gap; color: "transparent"; border.width: 0; padding: Theme.small }
            Item { Layout.fillWidth: true; Layout.preferredHeight: 1 }
            Button { objectName: "sellAllButton"; danger: true }
            Button { objectName: "closeMartButton"; text: "Fechar" }
        }
    }
}
