import QtQuick
import QtQuick.Layouts
import Velmo

ColumnLayout {
    id: root

    property bool narrow: false
    property bool pokemonTab: false
    property bool itemTab: false
    property bool othersTab: false
    property bool hasSelection: false
    property bool locked: false
    property bool releasing: false
    property bool cartFull: false

    spacing: Theme.small

    GridLayout {
        columns: root.narrow ? 1 : 2
        rowSpacing: Theme.tiny

        Paragraph {
            objectName: "selectedLabel"
            Layout.fillWidth: true
            Layout.minimumHeight: root.narrow ? 0 : Theme.controlHeight
            verticalAlignment: Text.AlignVCenter
            font.weight: Font.DemiBold
            Ui.tooltip: root.narrow ? hint.text : ""
        }
        Row {
            spacing: Theme.small
            visible: root.pokemonTab || root.itemTab

            TextField { objectName: "amountEdit"; implicitWidth: 64; visible: root.itemTab; placeholderText: "Qtd."; maximumLength: 15 }
            Button { objectName: "withdrawButton"; text: root.itemTab ? "Sacar" : "Retirar"; primary: true; enabled: root.hasSelection }
            Button { objectName: "withdrawAllButton"; text: "Sacar tudo"; visible: root.itemTab; enabled: root.hasSelection }
            Button { objectName: "cartAddButton"; text: "+ Carrinho"; enabled: root.hasSelection && !root.cartFull }
            Button {
                objectName: "depositTabButton"
                text: "Guardar tudo"
                visible: root.itemTab && !root.othersTab
                Ui.tooltip: "Guarda os itens desta aba que voce carrega."
            }
            Button { objectName: "summaryButton"; text: "Resumo"; visible: root.pokemonTab; enabled: root.hasSelection }
            Button {
                objectName: "lockButton"
                text: root.locked ? "Destrancar" : "Cadeado"
                visible: root.pokemonTab
                enabled: root.hasSelection
                Ui.tooltip: "Pokemon com cadeado nao aparece no Zidaziv Uderavozi, nao pode ser liberado e nao entra na Forja."
            }
            Button {
                objectName: "releaseButton"
                text: root.releasing ? "Confirmar?" : "Liberar"
                danger: true
                visible: root.pokemonTab
                enabled: root.hasSelection && !root.locked
            }
        }
    }
    Label { id: hint; objectName: "hintLabel"; Layout.fillWidth: true; visible: !root.narrow; color: Theme.hint; font.pixelSize: Theme.fontTiny }
    Panel {
        Layout.fillWidth: true
        implicitHeight: root.narrow ? 30 : 36

        RowLayout {
            anchors.fill: parent
            anchors.leftMargin: Theme.gap
            anchors.rightMargin: Theme.small
            spacing: Theme.gap

            Picture { image: "/modules/game_storage/icons/cart" }
            Label { objectName: "cartLabel"; font.weight: Font.DemiBold }
            Label { objectName: "cartSummary"; Layout.fillWidth: true; color: Theme.quiet; font.pixelSize: Theme.fontSmall }
            Button { objectName: "sellButton"; implicitHeight: root.narrow ? 24 : 28; text: "Anunciar" }
        }
    }
}
