import QtQuick
import Velmo

Item {
    id: page

    readonly property string place: parent.place

    anchors.fill: parent
    onPlaceChanged: list.contentY = 0

    List {
        id: list
        objectName: "itemGrid"
        anchors.fill: parent
        grid: true
        row: PCItemSlot { Ui.isOn: filled && key === page.parent.selectedKey }
    }
}
