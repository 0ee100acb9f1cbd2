import QtQuick
import QtQuick.Layouts
import Velmo

// Asks whether to buy the product that was clicked.
Panel {
    implicitWidth: 380
    implicitHeight: column.implicitHeight + 2 * Theme.padding
    color: Theme.raised
    border.color: Theme.gold

    Shadow { radius: parent.radius }

    ColumnLayout {
        id: column
        anchors.fill: parent
        anchors.margins: Theme.padding
        spacing: Theme.gap

        RowLayout {
            spacing: Theme.padding

            Picture { objectName: "confirmImage"; implicitWidth: 72; implicitHeight: 72 }
            ColumnLayout {
                Layout.fillWidth: true

                Heading { objectName: "confirmTitle"; Layout.fillWidth: true }
                Paragraph { objectName: "confirmText"; Layout.fillWidth: true; color: Theme.quiet; font.pixelSize: Theme.fontSmall }
            }
        }
        Label { objectName: "confirmPrice"; Layout.fillWidth: true; font.weight: Font.Bold }
        RowLayout {
            Item { Layout.fillWidth: true }
            Button { objectName: "confirmCancel"; text: "Cancelar" }
            Button { objectName: "confirmBuy"; primary: true; text: "Comprar" }
        }
    }
}
