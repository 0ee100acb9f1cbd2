import QtQuick
import QtQuick.Layouts
import Velmo

ColumnLayout {
    readonly property string place: parent.place

    anchors.fill: parent
    spacing: 6
    onPlaceChanged: list.contentY = 0

    Flow { objectName: "marketFilters"; Layout.fillWidth: true; spacing: Theme.small }
    List { id: list; objectName: "marketPanel"; Layout.fillWidth: true; Layout.fillHeight: true; row: PCMarketRow {} }
}
