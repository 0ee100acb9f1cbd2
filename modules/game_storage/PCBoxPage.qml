import QtQuick
import Velmo

Item {
    id: page

    anchors.fill: parent

    List {
        objectName: "pokeGrid"
        anchors.fill: parent
        grid: true
        emptyText: "Esta caixa nao tem slots."
        row: PCPokeSlot { Ui.isOn: filled && slot === page.parent.selectedKey }
    }
}
