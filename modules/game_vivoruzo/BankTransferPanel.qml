import QtQuick
import QtQuick.Layouts
import Velmo

// A transfer to another player's account, after the recipient is found.
Panel {
    id: root

    ColumnLayout {
        anchors.fill: parent
        anchors.margins: Theme.padding
        spacing: Theme.gap

        Heading { objectName: "traTitle"; Layout.fillWidth: true }
        Caption { text: "DESTINATARIO (ID OU NOME)" }
        TextField { objectName: "transferTarget"; Layout.fillWidth: true; placeholderText: "ID da conta ou nome do jogador" }
        Label {
            objectName: "targetName"
            Layout.fillWidth: true
            text: "Digite o ID que aparece em CONTA no VivoRuzo do jogador."
            color: Theme.hint
            font.pixelSize: Theme.fontSmall
        }
        Caption { text: "VALOR" }
        TextField { objectName: "transferAmount"; Layout.fillWidth: true; placeholderText: "0" }
        Paragraph { objectName: "transferInfo"; Layout.fillWidth: true; color: Theme.quiet; font.pixelSize: Theme.fontSmall }
        Item { Layout.fillHeight: true }
        RowLayout {
            Layout.fillWidth: true
            spacing: Theme.gap

            Button { objectName: "btnTransfer"; Layout.fillWidth: true; Layout.preferredHeight: 36; primary: true; text: "TRANSFERIR" }
            Button { objectName: "btnTransferCancel"; Layout.preferredWidth: 120; Layout.preferredHeight: 36; visible: false; text: "Cancelar" }
        }
    }
}
