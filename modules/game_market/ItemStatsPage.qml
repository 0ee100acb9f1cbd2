import QtQuick
import QtQuick.Layouts
import Velmo

// What the item fetched lately, bought and sold.
RowLayout {
    spacing: Theme.padding

    Well {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Caption { x: Theme.padding; y: Theme.padding; text: "COMPRAS" }
        Column { id: buys; objectName: "buyStatsTable"; x: Theme.padding; y: 34; width: parent.width - 2 * Theme.padding; spacing: Theme.small }
        EmptyNotice { visible: buys.children.length === 0; text: "Selecione um item para ver o que ele rendeu." }
    }

    Well {
        Layout.fillWidth: true
        Layout.fillHeight: true

        Caption { x: Theme.padding; y: Theme.padding; text: "VENDAS" }
        Column { id: sales; objectName: "sellStatsTable"; x: Theme.padding; y: 34; width: parent.width - 2 * Theme.padding; spacing: Theme.small }
        EmptyNotice { visible: sales.children.length === 0; text: "Selecione um item para ver o que ele rendeu." }
    }
}
