import QtQuick
import QtQuick.Layouts
import Velmo

// The own offer on the left, the other player's on the right, and the acceptance always in sight below.
MiniWindow {
    id: root

    title: "Troca"
    contentHeight: 130
    minimumContentHeight: 84
    maximumContentHeight: 320

    leadingItems: ItemView {
        objectName: "tradeItem"
        width: 16
        height: 16
    }

    ScrollArea {
        anchors.fill: parent
        anchors.bottomMargin: accept.height + Theme.small

        RowLayout {
            width: parent.width
            spacing: Theme.small

            ColumnLayout {
                Layout.preferredWidth: 1
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                spacing: Theme.tiny

                Label { objectName: "ownTradeLabel"; Layout.fillWidth: true; font.weight: Font.DemiBold; elide: Text.ElideRight }
                Flow { objectName: "ownTradeContainer"; Layout.fillWidth: true; Layout.minimumHeight: 33; spacing: Theme.tiny }
            }
            Rectangle { Layout.fillHeight: true; Layout.preferredWidth: 1; color: Theme.faintLine }
            ColumnLayout {
                Layout.preferredWidth: 1
                Layout.fillWidth: true
                Layout.alignment: Qt.AlignTop
                spacing: Theme.tiny

                Label { objectName: "counterTradeLabel"; Layout.fillWidth: true; font.weight: Font.DemiBold; color: Theme.gold; elide: Text.ElideRight }
                Flow { objectName: "counterTradeContainer"; Layout.fillWidth: true; Layout.minimumHeight: 33; spacing: Theme.tiny }
            }
        }
    }

    Button {
        id: accept
        objectName: "acceptButton"
        anchors.bottom: parent.bottom
        width: parent.width
        height: 26
        text: "Aceitar"
        primary: true
        enabled: false
    }
}
