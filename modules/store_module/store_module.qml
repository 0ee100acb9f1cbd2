import QtQuick
import QtQuick.Layouts
import Velmo

MainWindow {
    id: root
    objectName: "store_module"

    readonly property bool narrow: width < 760

    title: "Loja"
    image: "/modules/store_module/images/donate"
    implicitWidth: 940
    implicitHeight: 580
    minimumBodyWidth: 600
    minimumBodyHeight: 420
    titleItems: [
        Label { objectName: "balanceLabel"; color: Theme.gold; font.weight: Font.DemiBold },
        Button { objectName: "transferButton"; implicitHeight: 24; text: "Enviar Donate"; image: "/modules/store_module/images/gift" },
        Button { objectName: "getButton"; implicitHeight: 24; primary: true; text: "Comprar Donate"; image: "/modules/store_module/images/site" }
    ]

    Item {
        anchors.fill: parent

        RowLayout {
            anchors.fill: parent
            spacing: Theme.gap

            Well {
                Layout.preferredWidth: root.narrow ? 150 : 190
                Layout.fillHeight: true

                Column {
                    objectName: "categoryList"
                    anchors.fill: parent
                    anchors.margins: Theme.small
                    spacing: Theme.small
                }
                EmptyNotice { visible: parent.children[0].children.length === 0; text: "Nenhuma categoria." }
            }
            ColumnLayout {
                Layout.fillWidth: true
                Layout.fillHeight: true
                spacing: Theme.gap

                StoreBanner { Layout.fillWidth: true }
                RowLayout {
                    SearchField { objectName: "searchEdit"; Layout.fillWidth: true; placeholderText: "Buscar em todas as categorias..." }
                    Label { objectName: "countLabel"; color: Theme.quiet; font.pixelSize: Theme.fontSmall }
                }
                Well {
                    objectName: "productScroll"
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    List {
                        objectName: "productList"
                        anchors.fill: parent
                        anchors.margins: Theme.small
                        grid: true
                        emptyText: "Nenhum produto aqui."
                        row: StoreCard {}
                    }
                }
                Paragraph { objectName: "statusLabel"; Layout.fillWidth: true; color: Theme.quiet; font.pixelSize: Theme.fontSmall }
            }
        }
        StoreConfirmPanel { objectName: "confirmPanel"; anchors.centerIn: parent; visible: false }
        StoreTransferPanel { objectName: "transferPanel"; anchors.centerIn: parent; visible: false }
    }
}
