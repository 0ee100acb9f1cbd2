import QtQuick
import QtQuick.Layouts
import Velmo

// How many pieces to buy from, or sell to, an offer.
MainWindow {
    objectName: "amountWindow"
    title: "Quantidade"
    implicitWidth: 340

    ColumnLayout {
        width: parent.width
        spacing: Theme.padding

        RowLayout {
            spacing: Theme.padding

            ItemSlot { objectName: "item"; implicitWidth: 48; virtual: true }

            ColumnLayout {
                Layout.fillWidth: true
                spacing: Theme.small

                RowLayout {
                    spacing: Theme.gap

                    Slider { objectName: "amountScrollBar"; Layout.fillWidth: true }
                    // The chosen count from the start, not only once the item's picture shows it.
                    Label { objectName: "amountCount"; Layout.minimumWidth: 72; horizontalAlignment: Text.AlignRight; font.weight: Font.DemiBold }
                }
                Label { objectName: "amountPrice"; Layout.fillWidth: true; horizontalAlignment: Text.AlignHCenter; color: Theme.gold; font.weight: Font.DemiBold }
            }
        }

        RowLayout {
            Layout.alignment: Qt.AlignRight
            spacing: Theme.gap

            Button { objectName: "buttonCancel"; Layout.minimumWidth: 80; text: "Cancelar" }
            Button { objectName: "buttonOk"; Layout.minimumWidth: 80; primary: true }
        }
    }
}
