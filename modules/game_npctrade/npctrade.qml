import QtQuick
import QtQuick.Layouts
import Velmo

MainWindow {
    id: root
    objectName: "npcTradeWindow"

    title: "Negociar"
    image: "/modules/game_npctrade/images/trade"
    implicitWidth: 640
    implicitHeight: 470
    minimumBodyWidth: 520
    minimumBodyHeight: 380

    RowLayout {
        anchors.fill: parent
        spacing: Theme.padding

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Theme.gap

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.small

                PageButton { objectName: "buyTab"; text: "Buy" }
                PageButton { objectName: "sellTab"; text: "Vender" }
                SearchField { objectName: "searchText"; Layout.fillWidth: true; Layout.leftMargin: Theme.gap }
            }
            Well {
                Layout.fillWidth: true
                Layout.fillHeight: true

                List {
                    objectName: "itemsPanel"
                    anchors.fill: parent
                    anchors.margins: Theme.small
                    grid: true
                    spacing: Theme.small
                    emptyText: "Nada para negociar aqui."
                    row: NPCItemBox {}
                }
            }
        }

        ColumnLayout {
            Layout.preferredWidth: 200
            Layout.fillHeight: true
            spacing: Theme.gap

            Panel {
                objectName: "setupPanel"
                Layout.fillWidth: true
                Layout.preferredHeight: setup.implicitHeight + 2 * Theme.gap
                opacity: enabled ? 1 : 0.6

                GridLayout {
                    id: setup
                    x: Theme.gap
                    y: Theme.gap
                    width: parent.width - 2 * Theme.gap
                    columns: 2
                    columnSpacing: Theme.gap
                    rowSpacing: Theme.small

                    Heading { objectName: "name"; Layout.columnSpan: 2; Layout.fillWidth: true; Layout.preferredHeight: 22; elide: Text.ElideRight }
                    Caption { text: "Preco:" }
                    Label { objectName: "price"; Layout.fillWidth: true; color: Theme.gold; font.weight: Font.DemiBold; elide: Text.ElideRight }
                    Caption { text: "Dinheiro:" }
                    Label { objectName: "money"; Layout.fillWidth: true; elide: Text.ElideRight }
                    Caption { objectName: "weightDesc"; text: "Peso:" }
                    Label { objectName: "weight"; Layout.fillWidth: true; elide: Text.ElideRight }
                    Caption { objectName: "capacityDesc"; text: "Capacidade:" }
                    Label { objectName: "capacity"; Layout.fillWidth: true; elide: Text.ElideRight }
                    Caption { text: "Quantidade:" }
                    SpinBox { objectName: "quantityBox"; Layout.preferredWidth: 64; showButtons: false; horizontalAlignment: Text.AlignHCenter }
                    Slider { objectName: "quantityScroll"; Layout.columnSpan: 2; Layout.fillWidth: true }
                }
            }
            Button { objectName: "tradeButton"; Layout.fillWidth: true; primary: true }
            CheckBox { objectName: "buyWithBackpack"; text: "Com mochilas" }
            CheckBox { objectName: "ignoreCapacity"; text: "Ignorar capacidade" }
            CheckBox { objectName: "ignoreEquipped"; text: "Ignorar equipados"; checked: true }
            CheckBox { objectName: "showAllItems"; text: "Mostrar tudo" }
            Item { Layout.fillHeight: true }
            Button { objectName: "sellAllButton"; Layout.fillWidth: true; text: "Vender tudo" }
        }
    }
}
