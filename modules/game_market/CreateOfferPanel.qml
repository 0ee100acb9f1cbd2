import QtQuick
import QtQuick.Layouts
import Velmo

// A new offer for the selected item.
Panel {
    implicitHeight: grid.implicitHeight + 2 * Theme.gap

    GridLayout {
        id: grid
        x: Theme.padding
        y: Theme.gap
        width: parent.width - 2 * Theme.padding
        columns: 6
        columnSpacing: Theme.gap
        rowSpacing: Theme.small

        Caption { text: "NOVA OFERTA" }
        Caption { text: "QUANTIDADE" }
        Caption { text: "PRECO UNITARIO" }
        Caption { text: "PRECO TOTAL" }
        Label { objectName: "feeLabel"; Layout.columnSpan: 2; Layout.fillWidth: true; horizontalAlignment: Text.AlignRight; color: Theme.quiet; font.pixelSize: Theme.fontSmall }

        ComboBox { objectName: "offerTypeComboBox"; implicitWidth: 112 }

        RowLayout {
            spacing: Theme.tiny

            IconButton { objectName: "prevAmountButton"; text: "Menos um"; image: "/images/ui/minus"; implicitWidth: 24; iconSize: 10 }
            SpinBox { objectName: "amountEdit"; implicitWidth: 60; showButtons: false; horizontalAlignment: Text.AlignHCenter; minimum: 1; maximum: 2000; value: 1; separator: "." }
            IconButton { objectName: "nextAmountButton"; text: "Mais um"; image: "/images/ui/plus"; implicitWidth: 24; iconSize: 10 }
        }

        SpinBox { objectName: "piecePriceEdit"; implicitWidth: 108; minimum: 1; maximum: 999999999; value: 1; separator: "." }
        SpinBox { objectName: "totalPriceEdit"; implicitWidth: 108; minimum: 1; maximum: 999999999; value: 1; separator: "." }
        CheckBox { objectName: "anonymousCheckBox"; text: "Anonimo"; Layout.fillWidth: true }
        Button { objectName: "createOfferButton"; text: "Criar oferta"; primary: true }
    }
}
