import QtQuick
import QtQuick.Layouts
import Velmo

MiniWindow {
    id: root

    title: "Troca"
    contentHeight: 196
    minimumContentHeight: 120
    maximumContentHeight: 320

    leadingItems: ItemView {
        objectName: "tradeItem"
        width: 16
        height: 16
    }

    ScrollArea {
        anchors.fill: parent

        ColumnLayout {
            width: parent.width
            spacing: Theme.small

            Label { objectName: "ownTradeLabel"; Layout.fillWidth: true; font.weight: Font.DemiBold; elide: Text.ElideRight }
            Flow { objectName: "ownTradeContainer"; Layout.fillWidth: true; Layout.minimumHeight: 33; spacing: Theme.tiny }
            Separator { Layout.fillWidth: true }
            Label { objectName: "counterTradeLabel"; Layout.fillWidth: true; font.weight: Font.DemiBold; color: Theme.gold; elide: Text.ElideRight }
            Flow { objectName: "counterTradeContainer"; Layout.fillWidth: true; Layout.minimumHeight: 33; spacing: Theme.tiny }
            Button { objectName: "acceptButton"; Layout.fillWidth: true; text: "Aceitar"; primary: true; enabled: false }
        }
    }
}
