import QtQuick
import QtQuick.Layouts
import Velmo

// A pack of the points shop.
Panel {
    objectName: "shopRow"
    implicitWidth: 600
    implicitHeight: 52

    RowLayout {
        anchors.fill: parent
        anchors.leftMargin: Theme.gap
        anchors.rightMargin: Theme.gap
        spacing: Theme.padding

        ItemSlot { objectName: "item"; virtual: true }
        ColumnLayout {
            Layout.fillWidth: true
            spacing: Theme.tiny

            Label { objectName: "name"; Layout.fillWidth: true; font.weight: Font.DemiBold; elide: Text.ElideRight }
            Label { objectName: "sub"; Layout.fillWidth: true; color: Theme.quiet; font.pixelSize: Theme.fontSmall }
        }
        Label { objectName: "price"; Layout.minimumWidth: 80; horizontalAlignment: Text.AlignRight; color: Theme.gold; font.weight: Font.DemiBold }
        TextField { objectName: "qty"; implicitWidth: 56; horizontalAlignment: Text.AlignHCenter }
        Button { objectName: "buyButton"; primary: true; text: "Comprar" }
    }
}
