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
        // The recipient and the amount share a row, so that the button stays inside the window at 1020 x 644.
        GridLayout {
            Layout.fillWidth: true
            columns: 2
            columnSpacing: Theme.gap
            rowSpacing: Theme.gap

            Caption { text: "DESTINATARIO (ID OU NOME)"; Layout.fillWidth: true; Layout.preferredWidth: 3 }
            Caption { text: "VALOR"; Layout.fillWidth: true; Layout.preferredWidth: 2 }
            TextField {
                objectName: "transferTarget"
                Layout.fillWidth: true
                Layout.preferredWidth: 3
                placeholderText: "ID da conta ou nome do jogador"
            }
            TextField { objectName: "transferAmount"; Layout.fillWidth: true; Layout.preferredWidth: 2; placeholderText: "0" }
        }
        Label {
            objectName: "targetName"
            Layout.fillWidth: true
            text: "Digite o ID que aparece em CONTA no VivoRuzo do jogador."
            color: Theme.hint
            font.pixelSize: Theme.fontSmall
        }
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
