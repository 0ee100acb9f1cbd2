import QtQuick
import QtQuick.Layouts
import Velmo

// Gives Donate to another player.
Panel {
    implicitWidth: 340
    implicitHeight: column.implicitHeight + 2 * Theme.padding
    color: Theme.raised
    border.color: Theme.gold

    Shadow { radius: parent.radius }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: Theme.padding
        spacing: Theme.gap

        Heading { text: "Enviar Donate" }
        Caption { text: "NOME DO JOGADOR" }
        TextField { objectName: "transferName"; Layout.fillWidth: true; placeholderText: "Quem vai receber" }
        Caption { text: "QUANTIDADE" }
        TextField { objectName: "transferAmount"; Layout.fillWidth: true; placeholderText: "Donate" }
        RowLayout {
            Item { Layout.fillWidth: true }
            Button { objectName: "transferCancel"; text: "Cancelar" }
            Button { objectName: "transferSend"; primary: true; text: "Enviar" }
        }
    }
}
