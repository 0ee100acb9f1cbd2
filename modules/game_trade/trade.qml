import QtQuick
import QtQuick.Layouts
import Velmo

MainWindow {
    id: root
    objectName: "tradeWindow"

    readonly property bool narrow: width < 800

    title: heading.text
    image: "/modules/game_trade/images/trade"
    implicitWidth: 960
    implicitHeight: 520
    minimumBodyWidth: 600
    minimumBodyHeight: 250
    titleItems: [
        Label { id: heading; objectName: "titleLabel"; visible: false },
        Label { objectName: "subtitleLabel"; color: Theme.quiet }
    ]

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        RowLayout {
            spacing: Theme.gap

            ColumnLayout {
                Layout.fillWidth: false
                Layout.preferredWidth: root.narrow ? 180 : 430

                GridLayout {
                    columns: root.narrow ? 2 : 4

                    PageButton { objectName: "tabBAG"; Layout.fillWidth: root.narrow; text: "Mochila" }
                    PageButton { objectName: "tabTEAM"; text: "Equipe" }
                    SearchField { objectName: "searchEdit"; Layout.fillWidth: true; implicitWidth: 80 }
                    Button { objectName: "searchButton"; text: "Buscar" }
                }
                Well {
                    Layout.fillWidth: true
                    Layout.fillHeight: true

                    List { objectName: "grid"; anchors.fill: parent; anchors.margins: Theme.small; grid: true; row: TradeCard {} }
                }
                Paragraph { objectName: "listHint"; Layout.fillWidth: true; color: Theme.hint; font.pixelSize: root.narrow ? Theme.fontTiny : Theme.fontSmall }
            }
            TradeOffer { objectName: "myOffer"; Layout.fillWidth: true; Layout.fillHeight: true; side: "my"; title: "SUA OFERTA"; emptyText: "O que voce ofertar aparece aqui." }
            TradeOffer { objectName: "theirOffer"; Layout.fillWidth: true; Layout.fillHeight: true; side: "their"; emptyText: "Aguardando a oferta." }
        }
        RowLayout {
            Layout.fillHeight: false
            spacing: Theme.gap

            Paragraph { objectName: "stageLabel"; Layout.fillWidth: true; font.weight: Font.DemiBold }
            Button { objectName: "cancelButton"; text: "Cancelar"; danger: true }
            Button { objectName: "readyButton"; text: "Pronto"; primary: true }
            Button { objectName: "confirmButton"; text: "Confirmar troca"; primary: true }
        }
    }
}
