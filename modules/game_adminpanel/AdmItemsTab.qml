import QtQuick
import QtQuick.Layouts
import Velmo

AdmTab {
    minimumHeight: 400

    RowLayout {
        anchors.fill: parent
        spacing: Theme.gap

        ColumnLayout {
            Layout.fillWidth: true
            Layout.fillHeight: true
            spacing: Theme.small

            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.small
                TextField { objectName: "itemSearch"; Layout.fillWidth: true; implicitWidth: 80; placeholderText: "Nome ou ID do item"; image: "/images/ui/search" }
                AdmButton { objectName: "itemSearchButton"; text: "Buscar" }
            }
            Well {
                Layout.fillWidth: true
                Layout.fillHeight: true
                List { objectName: "itemGrid"; anchors.fill: parent; anchors.margins: Theme.small; grid: true; emptyText: "Busque um item pelo nome ou ID."; row: AdmItemRow {} }
            }
        }

        ColumnLayout {
            Layout.preferredWidth: 220
            Layout.maximumWidth: 220
            Layout.fillHeight: true
            spacing: Theme.small

            Caption { text: "ITEM ESCOLHIDO" }
            Panel {
                Layout.fillWidth: true
                Layout.preferredHeight: 64
                ItemView { objectName: "itemPreview"; x: Theme.gap; y: 8; width: 48; height: 48 }
                Label { objectName: "itemName"; x: 64; y: 12; width: parent.width - x - Theme.gap; font.weight: Font.DemiBold; elide: Text.ElideRight; text: "Nenhum" }
                Label { objectName: "itemIdLabel"; x: 64; y: 32; width: parent.width - x - Theme.gap; color: Theme.quiet; font.pixelSize: Theme.fontSmall }
            }
            AdmInput { Layout.fillWidth: true; caption: "QUANTIDADE"; fieldId: "itemCount"; placeholder: "1" }
            AdmInput { Layout.fillWidth: true; caption: "PARA O JOGADOR"; fieldId: "itemTarget"; placeholder: "Vazio = voce" }
            Caption { text: "DESTINO" }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.small
                AdmChoice { objectName: "itemToBag"; Layout.fillWidth: true; text: "Mochila" }
                AdmChoice { objectName: "itemToDepot"; Layout.fillWidth: true; text: "Deposito" }
            }
            AdmButton { objectName: "itemCreate"; Layout.fillWidth: true; text: "Criar item"; primary: true }
            Caption { text: "COMO FUNCIONA"; Layout.topMargin: Theme.small }
            Well {
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.minimumHeight: itemHints.implicitHeight + 2 * Theme.gap
                Paragraph {
                    id: itemHints
                    objectName: "itemHints"
                    anchors.fill: parent
                    anchors.margins: Theme.gap
                    color: Theme.quiet
                    font.pixelSize: Theme.fontSmall
                    lineHeight: 1.2
                    text: "Busque pelo nome ou pelo ID e clique no item que quer criar.\n\nSem quantidade, sai um so. Sem jogador, o item vai para voce.\n\nMochila entrega na mochila do jogador; Deposito, no deposito dele.\n\nCada item criado fica no registro ao lado."
                }
            }
        }
    }
}
