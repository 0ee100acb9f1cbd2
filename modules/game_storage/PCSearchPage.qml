import QtQuick
import QtQuick.Layouts
import Velmo

ColumnLayout {
    anchors.fill: parent

    List { objectName: "searchPanel"; Layout.fillWidth: true; Layout.fillHeight: true; row: PCMarketRow { priceColor: Theme.hint } }
    Label { objectName: "searchNote"; Layout.fillWidth: true; visible: text !== ""; color: Theme.gold; horizontalAlignment: Text.AlignHCenter }
}
