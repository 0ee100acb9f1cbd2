import QtQuick
import Velmo

Item {
    id: page

    readonly property string place: parent.place

    anchors.fill: parent
    onPlaceChanged: list.contentY = 0

    List {
        id: list
        objectName: "pokeGrid"
        anchors.fill: parent
        grid: true
        emptyText: "Esta caixa nao tem slots."
        row: PCPokeSlot { Ui.isOn: filled && slot === page.parent.selectedKey }
    }
}
