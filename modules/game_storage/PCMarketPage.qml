import QtQuick
import QtQuick.Layouts
import Velmo

ColumnLayout {
    anchors.fill: parent
    spacing: 6

    Flow { objectName: "marketFilters"; Layout.fillWidth: true; spacing: Theme.small }
    List { objectName: "marketPanel"; Layout.fillWidth: true; Layout.fillHeight: true; row: PCMarketRow {} }
}
