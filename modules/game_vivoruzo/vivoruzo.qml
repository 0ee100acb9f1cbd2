import QtQuick
import QtQuick.Layouts
import Velmo

MainWindow {
    id: root
    objectName: "vivoruzoWindow"

    title: "VivoRuzo"
    image: "/modules/game_pokemonmanager/images/gold"
    // It closes only through "Fechar", which tells the server.
    closable: false
    implicitWidth: 780
    implicitHeight: 540
    minimumBodyWidth: 600
    minimumBodyHeight: 480

    ColumnLayout {
        anchors.fill: parent
        spacing: Theme.gap

        Panel {
            Layout.fillWidth: true
            Layout.preferredHeight: 78

            AccentStrip { color: Theme.gold }

            ColumnLayout {
                x: Theme.padding
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width / 2
                spacing: 2

                Caption { text: "SALDO EM CONTA" }
                Label {
                    objectName: "balanceLabel"
                    Layout.fillWidth: true
                    text: "0 gp"
                    color: Theme.gold
                    font.pixelSize: Theme.fontHuge
                    font.weight: Font.Bold
                }
                RowLayout {
                    spacing: Theme.large
                    Label { objectName: "moneyLabel"; color: Theme.quiet; font.pixelSize: Theme.fontSmall }
                    Label { objectName: "totalLabel"; color: Theme.quiet; font.pixelSize: Theme.fontSmall }
                }
            }

            ColumnLayout {
                anchors.right: parent.right
                anchors.rightMargin: Theme.padding
                anchors.verticalCenter: parent.verticalCenter
                width: parent.width / 2 - 2 * Theme.padding
                spacing: 2

                Label {
                    objectName: "accountLabel"
                    Layout.fillWidth: true
                    text: "CONTA ------"
                    color: Theme.gold
                    font.weight: Font.DemiBold
                    font.letterSpacing: 1
                    horizontalAlignment: Text.AlignRight
                }
                Label {
                    objectName: "holderLabel"
                    Layout.fillWidth: true
                    font.pixelSize: Theme.fontLarge
                    font.weight: Font.DemiBold
                    horizontalAlignment: Text.AlignRight
                }
                Label {
                    Layout.fillWidth: true
                    text: "VivoRuzo Digital"
                    color: Theme.hint
                    font.pixelSize: Theme.fontTiny
                    horizontalAlignment: Text.AlignRight
                }
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap

            BankWallet { objectName: "walletRuderevuv"; accent: "#45a8ff" }
            BankWallet { objectName: "walletDonate"; accent: "#c46be0" }
            BankWallet { objectName: "walletTokens"; accent: "#72e6a0" }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap

            Caption { text: "MOEDA" }
            BankChip { objectName: "curGOLD" }
            BankChip { objectName: "curRUDEREVUV" }
            BankChip { objectName: "curDONATE" }
            BankChip { objectName: "curTOKENS" }
            Item { Layout.fillWidth: true }
        }

        TabBar {
            Layout.fillWidth: true

            Tab { objectName: "tabDeposit"; text: "Depositar" }
            Tab { objectName: "tabWithdraw"; text: "Sacar" }
            Tab { objectName: "tabTransfer"; text: "Transferir" }
            Tab { objectName: "tabHistory"; text: "Historico" }
        }

        Item {
            Layout.fillWidth: true
            Layout.fillHeight: true

            BankMovePanel {
                objectName: "panelDeposit"
                anchors.fill: parent
                labels: "dep"
                field: "deposit"
                action: "Deposit"
                allText: "Tudo da mochila"
            }
            BankMovePanel {
                objectName: "panelWithdraw"
                anchors.fill: parent
                visible: false
                labels: "wit"
                field: "withdraw"
                action: "Withdraw"
                allText: "Tudo da conta"
            }
            BankTransferPanel {
                objectName: "panelTransfer"
                anchors.fill: parent
                visible: false
            }
            BankHistoryPanel {
                objectName: "panelHistory"
                anchors.fill: parent
                visible: false
            }
        }

        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap

            Rectangle {
                objectName: "notificationBar"
                Layout.fillWidth: true
                Layout.preferredHeight: Theme.controlHeight
                radius: Theme.radius - 1
                color: Theme.well
                border.color: "#1d3557"

                Label {
                    objectName: "notificationLabel"
                    anchors.fill: parent
                    anchors.leftMargin: Theme.gap
                    anchors.rightMargin: Theme.gap
                    text: "VivoRuzo Digital"
                    color: Theme.hint
                    verticalAlignment: Text.AlignVCenter
                    // The path of a saved statement can be long: it takes a second line and a smaller size rather
                    // than lose its end.
                    wrapMode: Text.WrapAtWordBoundaryOrAnywhere
                    elide: Text.ElideNone
                    fontSizeMode: Text.Fit
                    minimumPixelSize: 8
                }
            }
            Button { objectName: "btnClose"; text: "Fechar"; Layout.preferredWidth: 96 }
        }
    }
}
