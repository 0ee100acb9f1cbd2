import QtQuick
import QtQuick.Layouts
import Velmo

AdmTab {
    minimumHeight: 500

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
                TextField { objectName: "playerFilter"; Layout.fillWidth: true; implicitWidth: 80; placeholderText: "Filtrar ou buscar nome / ID"; image: "/images/ui/search" }
                AdmButton { objectName: "playerSearch"; text: "Buscar" }
                AdmButton { objectName: "playerRefresh"; text: "Atualizar" }
            }
            Label { objectName: "playerCount"; Layout.fillWidth: true; color: Theme.quiet; font.pixelSize: Theme.fontSmall; text: "0 / 0 online" }
            Well {
                Layout.fillWidth: true
                Layout.fillHeight: true
                List { objectName: "playerList"; anchors.fill: parent; anchors.margins: Theme.small; emptyText: "Nenhum jogador na lista."; row: AdmPlayerRow {} }
            }
        }

        ColumnLayout {
            Layout.preferredWidth: 236
            Layout.maximumWidth: 236
            Layout.fillHeight: true
            spacing: Theme.small

            Caption { text: "JOGADOR ESCOLHIDO" }
            TextField { objectName: "playerName"; Layout.fillWidth: true; placeholderText: "Nome do personagem" }
            GridLayout {
                Layout.fillWidth: true
                columns: 2
                columnSpacing: Theme.small
                rowSpacing: Theme.small
                AdmButton { objectName: "pGoto"; Layout.fillWidth: true; text: "Ir ate ele" }
                AdmButton { objectName: "pBring"; Layout.fillWidth: true; text: "Trazer" }
                AdmButton { objectName: "pHeal"; Layout.fillWidth: true; text: "Curar" }
                AdmButton { objectName: "pTemple"; Layout.fillWidth: true; text: "Ao templo" }
                AdmButton { objectName: "pKick"; armedText: "Confirmar?"; Layout.fillWidth: true; text: "Expulsar"; danger: true }
                AdmButton { objectName: "pUnban"; Layout.fillWidth: true; text: "Desbanir" }
            }
            Caption { text: "BANIMENTO" }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.small
                TextField { objectName: "banDays"; implicitWidth: 56; placeholderText: "Dias" }
                TextField { objectName: "banReason"; Layout.fillWidth: true; implicitWidth: 60; placeholderText: "Motivo" }
                AdmButton { objectName: "pBan"; armedText: "Confirmar?"; text: "Banir"; danger: true }
            }
            Caption { text: "MOEDAS" }
            GridLayout {
                Layout.fillWidth: true
                columns: 4
                columnSpacing: Theme.tiny
                rowSpacing: Theme.small
                AdmChoice { objectName: "curGOLD"; Layout.fillWidth: true; text: "Gold" }
                AdmChoice { objectName: "curTOKENS"; Layout.fillWidth: true; text: "Tokens" }
                AdmChoice { objectName: "curRUDEREVUV"; Layout.fillWidth: true; text: "Rude" }
                AdmChoice { objectName: "curDONATE"; Layout.fillWidth: true; text: "Donate" }
            }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.small
                TextField { objectName: "coinAmount"; Layout.fillWidth: true; implicitWidth: 60; placeholderText: "Quantia" }
                AdmButton { objectName: "pCoins"; text: "Dar moedas" }
            }
            Caption { text: "PREMIUM" }
            RowLayout {
                Layout.fillWidth: true
                spacing: Theme.small
                TextField { objectName: "premDays"; Layout.fillWidth: true; implicitWidth: 60; placeholderText: "Dias" }
                AdmButton { objectName: "pPremium"; text: "Dar premium" }
            }
            // Whom the buttons above act on, as the list last showed that player.
            Panel {
                objectName: "playerCard"
                Layout.fillWidth: true
                Layout.fillHeight: true
                Layout.minimumHeight: cardColumn.implicitHeight + 2 * Theme.gap
                Layout.topMargin: Theme.small

                ColumnLayout {
                    id: cardColumn
                    anchors.fill: parent
                    anchors.margins: Theme.gap
                    spacing: Theme.tiny

                    RowLayout {
                        Layout.fillWidth: true
                        spacing: Theme.gap
                        Picture { Layout.preferredWidth: 18; Layout.preferredHeight: 18; image: "/modules/game_adminpanel/images/players" }
                        Label { objectName: "cardName"; Layout.fillWidth: true; font.weight: Font.DemiBold; elide: Text.ElideRight }
                    }
                    Paragraph { objectName: "cardDetail"; Layout.fillWidth: true; color: Theme.quiet; font.pixelSize: Theme.fontSmall }
                    Label { objectName: "cardIds"; Layout.fillWidth: true; color: Theme.hint; font.pixelSize: Theme.fontTiny; elide: Text.ElideRight }
                    Item { Layout.fillHeight: true }
                    Separator { Layout.fillWidth: true }
                    Paragraph {
                        Layout.fillWidth: true
                        color: Theme.hint
                        font.pixelSize: Theme.fontTiny
                        text: "Expulsar e Banir pedem um segundo clique. O servidor confere cada comando."
                    }
                }
            }
        }
    }
}
