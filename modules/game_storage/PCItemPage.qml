import QtQuick
import Velmo

Item {
    id: page

    anchors.fill: parent

    List {
        objectName: "itemGrid"
        anchors.fill: parent
        grid: true
        row: PCItemSlot { Ui.isOn: filled && key === page.parent.selectedKey }
    }
}
